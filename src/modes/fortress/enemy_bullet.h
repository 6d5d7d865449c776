#pragma once

#include "modes/fortress/projectile.h"

class HeroHealth;

/// An enemy's shot. It never misses a living hero.
class EnemyBullet : public Projectile {
public:
    /// Call it right after the bullet has been made at the muzzle.
    void Initialize();

protected:
    void Arrive() override;

private:
    Handle<HeroHealth> heroHealth;
};
