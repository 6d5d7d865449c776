#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Tulvarin::TankMode {

class TankDie;
class TankGameplayManager;

/// The tank's hit points. They run down from the maximum and never come back within a run.
class TankHealth final : public Component {
public:
    Handle<TankDie> die;
    /// With the damage as it was dealt, however little was left.
    Event<float> Damaged;

    float Current() const { return health; }
    float Maximum() const { return maximum; }

    /// At least 1.
    void Initialize(TankGameplayManager& manager, float hitPoints);
    /// The only way the tank loses hit points; only while playing. `resetStreak` loses the cannon's hit streak.
    void Damage(float damage, bool hitFeedback, bool resetStreak);

private:
    Handle<TankGameplayManager> game;
    float health = 100;
    float maximum = 100;
};

}  // namespace Tulvarin::TankMode
