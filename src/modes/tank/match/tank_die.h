#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace Tulvarin::TankMode {

class ITankFeedback;
class ITankWreck;
class TankGameplayManager;

/// Destroys the tank once, when its hit points are gone: the blast, the wreck in place of the tank, and the end of
/// the run.
class TankDie final : public Component {
public:
    static constexpr const char* explosionPrefab = "Tank Death Explosion";

    Handle<ITankFeedback> feedback;         // optional
    Handle<Node> intactModel;               // optional
    Handle<Node> destroyedModel;            // optional
    Handle<ITankWreck> destructionPhysics;  // optional
    Handle<Node> deathExplosionPoint;       // optional: the tank itself
    /// With the blast's point on the ground, once the men on foot near it have died of it.
    Event<Vec3> onBlast;
    Event<> onDie;

    bool IsDead() const { return isDead; }

    void Initialize(TankGameplayManager& manager);
    /// Without the shake the death is neither shaken nor felt.
    void Die(bool shakeCamera);

private:
    void ShowWreck(bool wrecked) const;
    void BreakWreck() const;

    Handle<TankGameplayManager> game;
    bool isDead = false;
};

}  // namespace Tulvarin::TankMode
