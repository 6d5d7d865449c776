#pragma once

#include "modes/fortress/hero_shooter.h"
#include "modes/fortress/sniper_target.h"

/// The hero of the fortress mode. He hits what stands on the stretch of ground that his rifle covers on the screen.
class HeroSniper : public HeroShooter {
public:
    LayerMask enemyLayer;

    LayerMask AimEnemyLayer() const { return enemyLayer; }
    ScopeTarget GetAimTarget() const override;

protected:
    void TryShoot() override;

private:
    Vec3 GetCamToGroundPoint(Vec3 point) const;
    /// The line on the ground along which targets are sought.
    Ray AimRay() const;
    /// The nearest in line that can be hit, or else the nearest that cannot.
    Handle<ISniperTarget> FindTarget() const;
};
