#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/platform/haptics.h"
#include "engine/scene/node.h"
#include "modes/round/ui_indicator_enemy_shoot.h"
#include "modes/shared/tank_enemy.h"
#include "modes/tank/match/tank_types.h"

class IntSO;
class PrefabsSO;

namespace Tulvarin::TankMode {

class ITankWreck;
class TankGameplayManager;
class TankHumanPresentation;

/// Every enemy of the road: soldiers and bazooka troops on foot, enemy tanks and fortresses. It comes toward the tank
/// (or patrols across the road), stops to engage within range, warns and fires a leading shell, and can be shot,
/// blasted, run over or rammed. It leaves the road by escaping behind the tank, dying, or as a wreck that is cleared
/// later, and each time goes back to its pool under `prefabName`.
class TankEnemy final : public Component, public ITankEnemy {
public:
    static constexpr const char* muzzleFlashPrefab = "Tank Muzzle";
    static constexpr const char* deathExplosionPrefab = "Tank Death Explosion";
    static constexpr const char* fortressDeathExplosionPrefab = "Tank Fortress Death Explosion";
    static constexpr float ramDamage = 10000;        // more than any tank can take
    static constexpr float escapeDistance = 5;       // metres behind the tank
    static constexpr float wreckClearDistance = 25;  // metres behind the tank
    static constexpr float playerHalfWidth = 1.1f;   // metres, of the player's tank
    static constexpr float playerHalfLength = 2.2f;  // metres
    static constexpr float soldierHalfSize = 0.3f;   // metres, of a soldier being run over
    static constexpr float targetHeight = 1.3f;      // metres above the tank's origin that shells aim at
    static constexpr float aimTurnRate = 6;          // a second

    PrefabsSO* prefab = nullptr;  // its own pool, its shell, its flash, its explosion and its warning
    std::string prefabName = "Tank Soldier";
    TankEnemyKind kind = TankEnemyKind::Soldier;
    TankEnemyMotion motion = TankEnemyMotion::Forward;  // overwritten by `Initialize`
    float maximumHealth = 100;
    float moveSpeed = 4;         // metres a second; the template's is the base
    float attackDistance = 35;   // metres ahead of the tank
    float attackInterval = 4;    // seconds between shots
    float firstAttackDelay = 2;  // seconds in range before the first warning
    float projectileSpeed = 24;  // metres a second
    std::string projectilePrefab = "Tank Enemy Shell";
    float damage = 15;
    float escapeDamage = 3;  // to the tank, when a man on foot gets past it
    HapticPattern escapeVibration{"Tank Soldier Escape", {{.delay = 0, .duration = 20, .strength = 35}}};
    int score = 10;
    Handle<Node> cannon;  // turns toward the aim point
    Handle<Node> muzzle;
    Handle<Node> body;  // an enemy tank's hull, which turns toward where it goes
    Handle<Node> intactModel;
    Handle<Node> destroyedModel;
    float bodyTurnSpeed = 180;              // degrees a second
    float wreckLifetime = 15;               // seconds
    Handle<ITankWreck> destructionPhysics;  // tanks and fortresses
    Handle<Animator> animator;
    Handle<TankHumanPresentation> humanPresentation;  // soldiers and bazooka troops
    std::string runParameter;                         // a bool that mirrors moving; none when empty
    Vec3 aimOffset{0, 1.3f, 0};
    float collisionHalfWidth = 1.2f;  // metres across the road, for a ram
    float collisionHalfLength = 2;    // metres along it
    float warningTime = 1;            // seconds
    std::string warningPrefabName = "Tank Attack Warning";
    const IntSO* showSymbolSetting = nullptr;  // warnings show when absent or at least 1
    Handle<Node> warningAnchor;                // this node when unset
    Vec2 warningOffset{0, 40};

    /// Every enabled enemy.
    static const std::vector<Handle<TankEnemy>>& ActiveEnemies() { return activeEnemies; }

    bool IsRented() const { return !released && GetNode().IsActive(); }
    bool IsAlive() const override { return IsRented() && currentHealth > 0; }
    bool IsWreck() const;
    Vec3 AimPoint() const override { return GetNode().Position() + aimOffset; }
    float CurrentHealth() const { return currentHealth; }
    int Lane = 0;
    int ShotsFired = 0;
    const ShotWarning& ActiveWarning() const { return warningIndicator; }
    bool IsEngaged() const { return engaged; }

    /// Readies a new or reused enemy in a lane, at `speedMultiplier` times its template's speed.
    void Initialize(TankGameplayManager& manager, int lane, TankEnemyMotion movement, float speedMultiplier);
    /// Stronger and quicker with `pressure` (0 to 2); `openingJitter` (0.75 to 1.35) staggers the first shots.
    void ApplyEncounterPressure(float pressure, float openingJitter);
    /// Only while playing, on a living enemy; tanks and fortresses shrug off bullets. A man on foot dies of any hit.
    bool Hit(TankProjectileKind projectile, float hitDamage, std::optional<Vec3> hitPoint,
             std::optional<Vec3> hitDirection, std::optional<Vec3> explosionCenter) override;
    /// Kills the men on foot of that match within half a lane's width of `center`.
    static void HitHumansWithBlast(TankGameplayManager& game, Vec3 center);
    /// The living enemies of each kind.
    static void CountPopulation(std::array<int, tankEnemyKindCount>& counts);

    /// Once.
    void Release();
    void CancelAttack();
    void HideWarning();

    /// Where a shell from `origin` must go to meet the tank.
    Vec3 PredictedTarget(Vec3 origin) const;
    static Vec3 InterceptPoint(Vec3 origin, Vec3 target, Vec3 targetVelocity, float shotSpeed);
    /// Whether the tank and this enemy's box met over the frame, the enemy having come from `oldPosition`.
    bool TouchesPlayer(Vec3 oldPosition, float halfWidth, float halfLength) const;
    /// One axis of that test: narrows the entry and exit fractions, and tells whether they still overlap.
    static bool SweepAxis(float start, float delta, float extent, float& entry, float& exit);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    static inline std::vector<Handle<TankEnemy>> activeEnemies;

    Vec3 Position() const { return GetNode().Position(); }
    float Ahead() const;
    float DistanceToTank() const;
    void Move(bool moving, float dt);
    void Patrol(float dt);
    void TurnHull(Vec3 oldPosition, float dt) const;
    bool RunOver(Vec3 oldPosition);
    bool Ram(Vec3 oldPosition);
    bool Escape();
    void Aim(float dt);
    void RunFireCycle(float dt);
    void StartWarning();
    void EndWarning();
    void FireProjectile();
    void SpawnDeathExplosion();
    void EnterDestroyedState(Vec3 center);
    void UpdateWreck();

    Handle<TankGameplayManager> game;
    bool released = false;
    float currentHealth = 100;
    float fireTimer = 0;      // seconds of in-range time to the next warning
    int patrolDirection = 1;  // -1 or +1, across the road
    bool engaged = false;     // latched once in range
    float pendingShot = -1;   // seconds to the launch of a shot under way; -1 when none
    bool warningActive = false;
    float warningRemaining = 0;
    ShotWarning warningIndicator;
    bool warningShown = false;  // a widget was taken for the warning under way
    float wreckRemaining = 0;
    bool wreckPushed = false;
    float baseMoveSpeed = 4;
    float baseAttackInterval = 4;
    float baseFirstAttackDelay = 2;
    float baseProjectileSpeed = 24;
    float baseDamage = 15;
};

}  // namespace Tulvarin::TankMode
