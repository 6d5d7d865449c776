#pragma once

#include "modes/fortress/hero_shooter.h"

class Bottle;

/// The hero of the bottle stage. His first shot starts the countdown, and when that has run out he shoots no more.
class HeroShootBottle : public HeroShooter {
public:
    LayerMask bottleLayer;

    LayerMask AimBottleLayer() const { return bottleLayer; }
    /// The nearest bottle in line with the rifle, at any height.
    Handle<Bottle> GetAimBottle() const;
    ScopeTarget GetAimTarget() const override;

protected:
    bool IsDead() const override;
    void TryShoot() override;
};
