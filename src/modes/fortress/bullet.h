#pragma once

#include "engine/platform/haptics.h"
#include "modes/fortress/projectile.h"
#include "modes/fortress/sniper_target.h"

class BoolSO;
class Bottle;
class CharacterHealth;
class EnemyPathfindingMoverFortress;
class Fortress;

enum class HitType {
    NoHit,
    HitEnemy,
    HitWorld,  // a target that could not be hit: its cover, or the spot where it stood
    HitBottle,
    HitTarget,  // a barrel; neither a good shot nor a bad one
};

/// The hero's shot. Its outcome is fixed when it is fired, whatever the target does during the flight.
class Bullet : public Projectile {
public:
    Bullet() { speed = 0; }  // its template sets how fast it flies

    const BoolSO* isVibrate = nullptr;
    HapticPattern hitEnemyVibratePattern;
    HapticPattern hitWorldVibratePattern;

    // Each fires the bullet from where it stands; at nothing, it flies straight ahead.
    void Initialize(Handle<ISniperTarget> target);
    void Initialize(Handle<Bottle> bottle);
    void Initialize(Handle<EnemyPathfindingMoverFortress> enemy, bool isKilling);

protected:
    void Arrive() override;

private:
    struct Outcome {
        HitType hitType = HitType::NoHit;
        bool isKilledSomeone = false;
        Handle<ISniperTarget> sniperTarget;
        Handle<CharacterHealth> characterHealth;
        Handle<Fortress> targetFortress;
        Handle<Bottle> targetBottle;
    };

    /// At the cover that the enemy is behind, or else at `otherwise`.
    void AimAtCover(const EnemyPathfindingMoverFortress* enemy, const Node& otherwise);
    void DeliverHit() const;
    void CountShot() const;
    void PlayHitEffects() const;

    Outcome outcome;
};
