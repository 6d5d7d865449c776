#pragma once

#include <optional>

#include "engine/math/vector.h"

enum class TankProjectileKind { Shell, SmallBullet, EnemyShell };

/// An enemy of the tank mode, as a missile's blast sees it.
class ITankEnemy {
public:
    virtual ~ITankEnemy() = default;

    virtual bool IsAlive() const = 0;
    virtual Vec3 AimPoint() const = 0;
    /// True when the hit was applied.
    virtual bool Hit(TankProjectileKind projectile, float hitDamage, std::optional<Vec3> hitPoint,
                     std::optional<Vec3> hitDirection, std::optional<Vec3> explosionCenter) = 0;
};
