/*
 * Runs one enemy from spawn to its return to the pool. Initialize restores the stats kept by
 * OnWake, and ApplyEncounterPressure then raises them. In each playing frame OnFrame moves the
 * enemy and tests it against the player's tank; only if it is still there and in range does it aim
 * and advance the fire cycle of wait, warning and launch. Death leads to humanPresentation, to a
 * wreck or straight to Release. The enabled enemies share one static list, which blasts and head
 * counts walk.
 */
#include "modes/tank/world/tank_enemy.h"

#include <cmath>
#include <limits>

#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "foundation/variables/variable_so.h"
#include "modes/round/ui_indicator.h"
#include "modes/tank/control/tank_lane_layout.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/control/tank_projectile.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_health.h"
#include "modes/tank/match/tank_parts.h"
#include "modes/tank/world/tank_human_presentation.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float smallestPressure = 0, largestPressure = 2;
// Floors for the fire timings, so that no pressure or template value brings a wait down to zero.
constexpr float shortestInterval = 1.5f, shortestFirstDelay = 0.75f, shortestFireTimer = 0.1f;
// The launch wait has to start above zero, as a negative pendingShot means that no shot is under
// way.
constexpr float shortestLaunch = 0.01f;
constexpr float shortestHeading = 1e-6f;  // squared metres moved in a frame
constexpr float shortestAim = 0.01f;      // squared metres
constexpr float shortestShot = 1e-5f;     // metres
constexpr float slowestShot = 0.001f;     // metres a second
// Under this the shot and the tank are about equally fast, and dividing by the quadratic's leading
// term would blow up.
constexpr float flatQuadratic = 1e-4f;
constexpr float stillAxis = 1e-4f;
constexpr float shortestBlastOffset = 1e-4f;  // squared metres
constexpr float centredWreck = 0.1f;          // metres across the road
constexpr float wreckShoveForward = 2.5f, wreckShoveSide = 1.2f;

bool OnFoot(TankEnemyKind kind) {
    return kind == TankEnemyKind::Soldier || kind == TankEnemyKind::Bazooka;
}

}  // namespace

// Keeps the template's stats before anything scales them; a reused enemy would otherwise carry one
// life's pressure into the next.
void TankEnemy::OnWake() {
    baseMoveSpeed = moveSpeed;
    baseAttackInterval = attackInterval;
    baseFirstAttackDelay = firstAttackDelay;
    baseProjectileSpeed = projectileSpeed;
    baseDamage = damage;
}

// The node is reused, so the flag is cleared here; left set, IsRented would stay false and Release
// would do nothing in the next life.
void TankEnemy::OnEnable() {
    released = false;
    activeEnemies.emplace_back(this);
}

// The warning widget hangs under the UI indicator and not under this node, so it has to be taken
// down separately.
void TankEnemy::OnDisable() {
    std::erase(activeEnemies, Handle<TankEnemy>(this));
    CancelAttack();
}

// Dead but not yet given back. A dead man on foot without destructionPhysics is no wreck: his
// presentation counts down to Release instead.
bool TankEnemy::IsWreck() const {
    return IsRented() && currentHealth <= 0 && destructionPhysics;
}

// The flag is set before the node goes back, so a second call cannot return it twice.
void TankEnemy::Release() {
    if (released) return;
    warningActive = false;
    released = true;
    pendingShot = -1;
    HideWarning();
    prefab->GetPrefab(prefabName).Destroy(GetNode());
}

// Leaves fireTimer alone. An enemy that loses its range in mid-warning has already used up the
// wait, so it starts a new warning as soon as it can attack again.
void TankEnemy::CancelAttack() {
    warningActive = false;
    pendingShot = -1;
    HideWarning();
}

void TankEnemy::HideWarning() {
    warningIndicator.Hide();
    warningIndicator = {};
    warningShown = false;
}

// The base stats come back first because fireTimer is read from firstAttackDelay. Health starts at
// 1 or more, so a template without health still spawns alive, and a negative speedMultiplier
// counts as 0. ApplyEncounterPressure must come after this call, which would overwrite its
// results.
void TankEnemy::Initialize(TankGameplayManager& manager, int lane, TankEnemyMotion movement, float speedMultiplier) {
    game = manager;
    Lane = lane;
    motion = movement;
    projectileSpeed = baseProjectileSpeed;
    attackInterval = baseAttackInterval;
    firstAttackDelay = baseFirstAttackDelay;
    damage = baseDamage;
    CancelAttack();

    ShotsFired = 0;
    fireTimer = firstAttackDelay;
    currentHealth = std::max(1.0f, maximumHealth);
    moveSpeed = std::max(0.0f, speedMultiplier) * baseMoveSpeed;

    if (destructionPhysics) destructionPhysics->ResetPieces();
    wreckPushed = false;
    wreckRemaining = wreckLifetime;
    if (body) body->SetLocalRotation({});
    if (intactModel) intactModel->SetActive(true);
    if (destroyedModel) destroyedModel->SetActive(false);
    if (kind == TankEnemyKind::Tank && cannon) cannon->SetLocalRotation({});

    engaged = false;
    pendingShot = -1;
    patrolDirection = Rng().Value() < 0.5f ? -1 : 1;

    if (humanPresentation) humanPresentation->ResetForSpawn();
    if (animator) {
        animator->Rebind();
        animator->Evaluate(0);
    }
}

// Most stats are worked out from the base values, but moveSpeed is scaled from what Initialize
// left, to keep its multiplier; a second call would therefore raise the speed again. With the
// default stats, pressure 2 and jitter 1.35 give damage 18, an interval of 1.1 * 4 / 1.9 = 2.32 s,
// a first delay of 2 * 1.35 / 1.5 = 1.8 s and shells at 29.76 m/s.
void TankEnemy::ApplyEncounterPressure(float pressure, float openingJitter) {
    const float p = std::clamp(pressure, smallestPressure, largestPressure);
    const float f = 1 + 0.1f * p;
    damage = f * baseDamage;
    moveSpeed = f * moveSpeed;
    // Maps a jitter of 0.75 to 1.35 onto 0 to 1, which varies the interval by a tenth either way
    // so that enemies spawned together drift out of step.
    const float j = Clamp01((openingJitter - 0.75f) / 0.6f);
    attackInterval = std::max(shortestInterval, (0.9f + 0.2f * j) * baseAttackInterval / (1 + 0.45f * p));
    firstAttackDelay = std::max(shortestFirstDelay, baseFirstAttackDelay * openingJitter / (1 + 0.25f * p));
    fireTimer = firstAttackDelay;
    projectileSpeed = (1 + 0.12f * p) * baseProjectileSpeed;
}

// Metres along the road, negative once the tank has passed.
float TankEnemy::Ahead() const {
    return game->lanes->Distance(Position()) - game->motor->Distance();
}

float TankEnemy::DistanceToTank() const {
    return ::Distance(Position(), game->motor->GetNode().Position());
}

// The wreck comes first because it would fail the alive test below. An ended match cancels the
// attack, while any other state that is not playing just freezes the enemy with its timers kept.
void TankEnemy::OnFrame() {
    if (IsWreck()) {
        UpdateWreck();
        return;
    }
    if (!IsAlive() || !game) return;
    if (game->State() == TankGameState::Ended) {
        CancelAttack();
        return;
    }
    if (!game->IsPlaying()) return;

    const float dt = Time().Delta();
    const Vec3 oldPosition = Position();
    const float ahead = Ahead();
    const bool canAttack = kind != TankEnemyKind::Soldier && ahead > 0 && ahead <= attackDistance;
    if (canAttack) engaged = true;
    // A fortress stands still and a soldier keeps running. The others stop for good once engaged,
    // even if the tank leaves their range again.
    const bool moving = kind == TankEnemyKind::Soldier || (kind != TankEnemyKind::Fortress && !engaged);

    Move(moving, dt);
    TurnHull(oldPosition, dt);
    if (humanPresentation) humanPresentation->SetMoving(moving);
    if (animator && !runParameter.empty()) animator->SetBool(runParameter, moving);

    // Each of these may have released the node or turned it into a wreck, so nothing more may be
    // done with it in this frame.
    if (RunOver(oldPosition) || Ram(oldPosition) || Escape()) return;
    if (!canAttack) {
        CancelAttack();
        return;
    }
    Aim(dt);
    RunFireCycle(dt);
}

void TankEnemy::Move(bool moving, float dt) {
    if (kind == TankEnemyKind::Tank && motion == TankEnemyMotion::Patrol) {
        Patrol(dt);
    } else if (moving) {
        GetNode().SetPosition(Position() - game->lanes->Forward() * moveSpeed * dt);
    }
}

// Sweeps between the points of the first and last lane, at a constant distance along the road and
// even while engaged. With edges at -3 and 3, a step from 2.95 to 3.05 is cut to 3 and the
// direction flips. With a single lane both edges coincide and the tank stays put.
void TankEnemy::Patrol(float dt) {
    const TankLaneLayout& lanes = *game->lanes;
    const float distance = lanes.Distance(Position());
    const float left = lanes.SideOffset(lanes.Point(0, distance));
    const float right = lanes.SideOffset(lanes.Point(lanes.Count() - 1, distance));
    const float unclamped = lanes.SideOffset(Position()) + static_cast<float>(patrolDirection) * moveSpeed * dt;
    const float clamped = std::clamp(unclamped, left, right);
    if (unclamped >= right) patrolDirection = -1;
    if (clamped <= left) patrolDirection = 1;
    GetNode().SetPosition(lanes.Point(0, distance) + (clamped - left) * lanes.Right());
}

// The heading follows the distance really covered, so a tank that stood still keeps the one it
// has.
void TankEnemy::TurnHull(Vec3 oldPosition, float dt) const {
    if (kind != TankEnemyKind::Tank || !body) return;
    const Vec3 displacement = Flattened(Position() - oldPosition);
    if (SqrLength(displacement) <= shortestHeading) return;
    // The turret keeps its aim while the hull turns under it.
    const std::optional<Quat> cannonRotation = cannon ? std::optional(cannon->Rotation()) : std::nullopt;
    body->SetRotation(RotateTowards(body->Rotation(), LookRotation(displacement), bodyTurnSpeed * dt));
    if (cannonRotation) cannon->SetRotation(*cannonRotation);
}

// Costs the tank nothing. HitFeedback has to come before Die, which takes its push from the
// direction stored there.
bool TankEnemy::RunOver(Vec3 oldPosition) {
    if (!OnFoot(kind) || !TouchesPlayer(oldPosition, soldierHalfSize, soldierHalfSize)) return false;
    currentHealth = 0;
    CancelAttack();
    game->EnemyKilled(score, DistanceToTank(), kind);
    if (humanPresentation) {
        humanPresentation->HitFeedback(AimPoint(), game->lanes->Forward());
        humanPresentation->Die(TankDeathCause::RunOver, std::nullopt);
    } else {
        Release();
    }
    return true;
}

// Reports no kill, unlike RunOver and Hit. The explosion precedes the damage because its blast
// works through Hit, which does nothing once play has stopped, and damage this large may stop it.
bool TankEnemy::Ram(Vec3 oldPosition) {
    if (OnFoot(kind) || !TouchesPlayer(oldPosition, collisionHalfWidth, collisionHalfLength)) return false;
    currentHealth = 0;
    CancelAttack();
    SpawnDeathExplosion();
    game->health->Damage(ramDamage, /*hitFeedback=*/true, /*resetStreak=*/true);
    if (destructionPhysics) {
        EnterDestroyedState(AimPoint());
    } else {
        Release();
    }
    return true;
}

bool TankEnemy::Escape() {
    if (Ahead() >= -escapeDistance) return false;
    if (OnFoot(kind)) game->SoldierPassed(escapeDamage, &escapeVibration);
    Release();
    return true;
}

// Turns about the vertical only, by a share of the remaining angle that depends on the frame time:
// at 60 frames a second, 1 - exp(-0.1), or about 9.5%. The turn thus takes equally long at any
// frame rate.
void TankEnemy::Aim(float dt) {
    const Vec3 origin = muzzle ? muzzle->Position() : AimPoint();
    const Vec3 target = PredictedTarget(origin);
    const float share = 1 - std::exp(-aimTurnRate * dt);
    const auto turn = [&](Node& node) {
        const Vec3 toward = Flattened(target - node.Position());
        if (SqrLength(toward) > shortestAim) node.SetRotation(Slerp(node.Rotation(), LookRotation(toward), share));
    };
    if (humanPresentation) turn(GetNode());
    if (cannon) turn(*cannon);
}

// One step of the cycle a frame, and only in range. The pending launch is looked at first, since
// by then the warning is over and the code below would start counting down to a new one.
void TankEnemy::RunFireCycle(float dt) {
    if (pendingShot >= 0) {
        pendingShot -= dt;
        if (pendingShot > 0) return;
        pendingShot = -1;
        FireProjectile();
        return;
    }
    if (!warningActive) {
        fireTimer -= dt;
        if (fireTimer > 0) return;
        StartWarning();
        return;
    }
    warningRemaining -= dt;
    // A widget decides by itself when the warning ends; the countdown only stands in when none was
    // taken.
    const bool finished = warningShown ? !warningIndicator.IsShowing() : warningRemaining <= 0;
    if (finished) EndWarning();
}

// The warning delays the shot even when no widget can be shown, so switching the symbols off
// doesn't make enemies fire sooner.
void TankEnemy::StartWarning() {
    warningActive = true;
    warningRemaining = std::max(0.0f, warningTime);
    const bool symbolsOn = !showSymbolSetting || showSymbolSetting->Value() >= 1;
    if (!UIIndicator::Instance || warningPrefabName.empty() || !symbolsOn) return;
    Node& widget = prefab->GetPrefab(warningPrefabName).Create(UIIndicator::Instance->GetNode());
    warningIndicator = widget.Get<UIIndicatorEnemyShoot>().Initialize(
        warningRemaining, warningAnchor ? warningAnchor : Handle<Node>(GetNode()), warningOffset, prefab,
        warningPrefabName);
    warningShown = true;
}

// A man on foot starts his shooting animation now and launches launchDelay later; the others fire
// at once.
void TankEnemy::EndWarning() {
    HideWarning();
    warningActive = false;
    if (humanPresentation) {
        humanPresentation->Fire(attackInterval);
        pendingShot = std::max(shortestLaunch, humanPresentation->launchDelay);
    } else {
        FireProjectile();
    }
}

void TankEnemy::FireProjectile() {
    if (!IsAlive() || !game->IsPlaying()) {
        CancelAttack();
        return;
    }
    HideWarning();
    ++ShotsFired;
    // Counted from the launch, so shots lie further apart than attackInterval: 4 s and a warning
    // of 1 s make about 5 s.
    fireTimer = std::max(shortestFireTimer, attackInterval);

    const Vec3 origin = muzzle ? muzzle->Position() : AimPoint();
    const Vec3 toward = PredictedTarget(origin) - origin;
    const Vec3 direction = Length(toward) > shortestShot ? Normalized(toward) : Vec3{};
    const Quat rotation = direction == Vec3{} ? Quat{} : LookRotation(direction);

    Node& shell = prefab->GetPrefab(projectilePrefab).Create(origin, rotation);
    if (humanPresentation) humanPresentation->ProjectileLaunched();
    shell.Get<TankProjectile>().Initialize(*game, TankProjectileKind::EnemyShell, direction, projectileSpeed, damage,
                                           GetNode());
    Node& flash = prefab->GetPrefab(muzzleFlashPrefab).Create(origin, rotation);
    flash.SetParent(muzzle ? muzzle.Get() : &GetNode(), /*keepWorldPose=*/true);
}

// Leads the tank's forward speed only; a change of lane is not foreseen.
Vec3 TankEnemy::PredictedTarget(Vec3 origin) const {
    const Vec3 target = game->motor->GetNode().Position() + axis::up * targetHeight;
    const Vec3 velocity = game->lanes->Forward() * game->motor->forwardSpeed;
    return InterceptPoint(origin, target, velocity, projectileSpeed);
}

// Solves |d + v * t| = s * t for the flight time t, a quadratic in t. For a tank 30 m off coming
// on at 10 m/s and a shot at 24 m/s, a = -476, b = -600 and c = 900, so t = 0.88 s and the aim
// point lies 8.8 m ahead of the tank. Without a usable time the target's present position is
// returned.
Vec3 TankEnemy::InterceptPoint(Vec3 origin, Vec3 target, Vec3 targetVelocity, float shotSpeed) {
    if (shotSpeed <= slowestShot) return target;
    const Vec3 d = target - origin;
    const float a = SqrLength(targetVelocity) - shotSpeed * shotSpeed;
    const float b = 2 * Dot(d, targetVelocity);
    const float c = SqrLength(d);
    float t = 0;
    if (std::abs(a) < flatQuadratic) {
        if (std::abs(b) <= flatQuadratic) return target;
        t = -c / b;
    } else {
        const float discriminant = b * b - 4 * a * c;
        if (discriminant < 0) return target;
        const float root = std::sqrt(discriminant);
        const float t1 = (-b - root) / (2 * a);
        const float t2 = (root - b) / (2 * a);
        // Two positive times mean that the shot can meet the target twice, and the earlier is
        // taken. Otherwise the larger is the only one that can lie ahead.
        t = t1 > 0 && t2 > 0 ? std::min(t1, t2) : std::max(t1, t2);
    }
    return t > 0 && std::isfinite(t) ? target + targetVelocity * t : target;
}

// Finds the fractions of the frame at which the offset enters and leaves -extent to extent. From
// 5, moving by -4 with extent 2, that is 0.75 and 1.75, so entry becomes 0.75 and exit stays 1. An
// axis without motion can't be divided by: it overlaps all the time or not at all.
bool TankEnemy::SweepAxis(float start, float delta, float extent, float& entry, float& exit) {
    if (std::abs(delta) < stillAxis) return std::abs(start) <= extent;
    const float t1 = (-extent - start) / delta;
    const float t2 = (extent - start) / delta;
    entry = std::max(entry, std::min(t1, t2));
    exit = std::min(exit, std::max(t1, t2));
    return entry <= exit;
}

// Sweeps the player relative to the enemy, so two that pass through each other within one frame
// still touch. Both axes narrow the same entry and exit, since they must overlap at the same
// moment. The boxes stay aligned with the road, whichever way the hull points.
bool TankEnemy::TouchesPlayer(Vec3 oldPosition, float halfWidth, float halfLength) const {
    const Vec3 r = game->motor->PreviousPosition() - oldPosition;
    const Vec3 m = (game->motor->GetNode().Position() - Position()) - r;
    float entry = 0;
    float exit = 1;
    const Vec3 right = game->lanes->Right();
    const Vec3 forward = game->lanes->Forward();
    return SweepAxis(Dot(r, right), Dot(m, right), halfWidth + playerHalfWidth, entry, exit) &&
           SweepAxis(Dot(r, forward), Dot(m, forward), halfLength + playerHalfLength, entry, exit);
}

// Returns whether the hit counted, not whether it killed. The feedback comes first, for Die uses
// the direction it stores.
bool TankEnemy::Hit(TankProjectileKind projectile, float hitDamage, std::optional<Vec3> hitPoint,
                    std::optional<Vec3> hitDirection, std::optional<Vec3> explosionCenter) {
    if (!IsAlive() || !game || !game->IsPlaying()) return false;
    if (!OnFoot(kind) && projectile == TankProjectileKind::SmallBullet) return false;
    if (humanPresentation) {
        humanPresentation->HitFeedback(hitPoint.value_or(AimPoint()), hitDirection.value_or(-GetNode().Forward()));
    }
    // A man on foot dies of any hit, even when his maximum is below the 1 that his health starts at.
    currentHealth -= OnFoot(kind) ? std::max(maximumHealth, currentHealth) : hitDamage;
    if (currentHealth > 0) return true;

    CancelAttack();
    game->EnemyKilled(score, DistanceToTank(), kind);
    if (!OnFoot(kind)) SpawnDeathExplosion();
    if (humanPresentation) {
        const auto cause =
            projectile == TankProjectileKind::Shell ? TankDeathCause::Explosion : TankDeathCause::SmallBullet;
        humanPresentation->Die(cause, explosionCenter);
    } else if (destructionPhysics) {
        EnterDestroyedState(explosionCenter.value_or(AimPoint()));
    } else {
        Release();
    }
    return true;
}

// Works on the ground plane. With lanes 3 m apart the radius is 1.5 m, so a man 1 m off on both
// axes is hit, as 2 is below 2.25. Men on foot set off no explosion of their own, so blasts don't
// chain.
void TankEnemy::HitHumansWithBlast(TankGameplayManager& game, Vec3 center) {
    const float radius = game.lanes->AdjacentLaneSpacing(center) / 2;
    if (radius <= 0) return;
    // A hit may release an enemy, which leaves the list.
    const std::vector<Handle<TankEnemy>> enemies = activeEnemies;
    for (const Handle<TankEnemy>& enemy : enemies) {
        if (!enemy || enemy->game.Get() != &game || !enemy->IsAlive() || !OnFoot(enemy->kind)) continue;
        Vec3 offset = enemy->Position() - center;
        offset.y = 0;
        if (SqrLength(offset) > radius * radius) continue;
        // A man right at the centre has no direction away from it, so he is thrown forward along
        // the road.
        if (SqrLength(offset) < shortestBlastOffset) offset = game.lanes->Forward();
        const Vec3 direction = Length(offset) > shortestShot ? Normalized(offset) : Vec3{};
        enemy->Hit(TankProjectileKind::Shell, std::numeric_limits<float>::max(), enemy->AimPoint(), direction, center);
    }
}

// The dying and the wrecks are still enabled and listed, so health is tested too.
void TankEnemy::CountPopulation(std::array<int, tankEnemyKindCount>& counts) {
    counts.fill(0);
    for (const Handle<TankEnemy>& enemy : activeEnemies) {
        if (enemy && enemy->IsRented() && enemy->currentHealth > 0) ++counts[static_cast<int>(enemy->kind)];
    }
}

void TankEnemy::SpawnDeathExplosion() {
    const char* key = kind == TankEnemyKind::Fortress ? fortressDeathExplosionPrefab : deathExplosionPrefab;
    Vec3 ground = Position();
    ground.y = 0;
    prefab->GetPrefab(key).Create(ground);
    HitHumansWithBlast(*game, ground);
}

// Needs destructionPhysics, which the callers check. With health at 0, OnFrame goes to UpdateWreck
// from now on.
void TankEnemy::EnterDestroyedState(Vec3 center) {
    currentHealth = 0;
    CancelAttack();
    if (intactModel) intactModel->SetActive(false);
    if (destroyedModel) destroyedModel->SetActive(true);
    destructionPhysics->Break(center);
    wreckRemaining = wreckLifetime;
}

// Its lifetime runs only while playing. A tank's wreck is shoved once, on the first touch, forward
// and to the side it already lies on; a fortress's stays where it is.
void TankEnemy::UpdateWreck() {
    if (!game || !game->IsPlaying()) return;
    if (kind == TankEnemyKind::Tank && !wreckPushed &&
        TouchesPlayer(Position(), collisionHalfWidth, collisionHalfLength)) {
        float side = Dot(Position() - game->motor->GetNode().Position(), game->lanes->Right());
        // Almost dead centre the sign would hang on tiny differences, so the side is drawn at
        // random.
        if (std::abs(side) < centredWreck) side = Rng().Value() < 0.5f ? -1.0f : 1.0f;
        const float sign = side >= 0 ? 1.0f : -1.0f;
        destructionPhysics->Push(wreckShoveForward * game->lanes->Forward() +
                                 wreckShoveSide * sign * game->lanes->Right());
        wreckPushed = true;
    }
    wreckRemaining -= Time().Delta();
    const bool leftBehind = game->lanes->Distance(Position()) < game->motor->Distance() - wreckClearDistance;
    if (wreckRemaining <= 0 || leftBehind) Release();
}

}  // namespace Tulvarin::TankMode
