/*
 * Drives an enemy with one routine, Advance(), that picks a cover point, runs there, crouches for
 * a while and goes on to the next fortress, until it stands and shoots. Initialize() starts that
 * routine, while death or the end of the round stops it from outside. While running, HasArrived()
 * is polled and may also end the leg because the point is taken or the enemy is stuck, after a try
 * for a free place beside it. The enemies learn of each other through the static list of active
 * movers and by querying colliders.
 */
#include "modes/fortress/enemy_pathfinding_mover_fortress.h"

#include "engine/navigation/nav_graph.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "modes/fortress/character_shoot.h"
#include "modes/fortress/count_range.h"
#include "modes/shared/character_health.h"

namespace {

constexpr float animationFade = 0.1f;     // seconds
constexpr float occupancyRadius = 1.25f;  // agent radii
constexpr float gatherSlack = 0.5f;       // metres that a walkable place may lie off its ring

float GetPlanarDistance(Vec3 a, Vec3 b) {
    return Length(Flattened(a - b));
}

// Without a graph, or when the graph has no answer, the position comes back unchanged.
Vec3 GetNearestWalkablePosition(Vec3 position) {
    return NavGraph::Instance ? NavGraph::Instance->NearestWalkable(position).value_or(position) : position;
}

/// Times a condition, and tells whether it has now held for longer than `seconds` without a break.
bool HasLasted(bool condition, std::optional<double>& since, float seconds) {
    // The first call with a true condition only starts the clock. With 3 seconds and a start at
    // 10.0, the answer turns true after 13.0, and one false condition in between starts it all
    // over.
    if (!condition) {
        since.reset();
    } else if (!since) {
        since = Time().Now();
    } else {
        return Time().Now() - *since > seconds;
    }
    return false;
}

}  // namespace

// May be called again to send the enemy off anew: the count of covers starts from zero, and the
// old routine is stopped first so that two never steer one agent.
void EnemyPathfindingMoverFortress::Initialize(Handle<Fortress> fortress) {
    if (IsDead()) return;
    if (!ai || !anim) {
        return Log::Warning("EnemyPathfindingMoverFortress on '{}' needs a NavAgent and an Animator.", GetNode().name);
    }
    SelectCoverCountBeforeShoot();
    reachedCoverCount = 0;
    currentTargetFortress = fortress;
    ApplySettings();
    StartMovement();
    stoppedForDeath = false;
    movementRoutine.Stop();
    movementRoutine = StartRoutine(Advance());
}

void EnemyPathfindingMoverFortress::StopForGameEnd() {
    StopEverything();
    // A dead enemy is stopped as well, but keeps its pose instead of fading to idle.
    if (!IsDead() && anim && !idleAnimName.empty()) anim->CrossFade(idleAnimName, animationFade);
}

bool EnemyPathfindingMoverFortress::CanBeHit() const {
    // In cover StopMovement() has switched the agent off, so neither condition holds and the
    // crouching enemy cannot be hit.
    return !IsDead() && (IsMoving() || (shoot && shoot->IsShooting()));
}

void EnemyPathfindingMoverFortress::ReceiveSniperHit(float damage) {
    if (const auto health = GetNode().Find<CharacterHealth>()) health->GetDamage(damage, /*applyDeathForce=*/true);
}

void EnemyPathfindingMoverFortress::OnWake() {
    if (!rvo) rvo = GetNode().Find<LocalAvoidance>();
    ApplySettings();
    ApplyPhysicsCollisionSettings();
}

void EnemyPathfindingMoverFortress::OnFirstFrame() {
    // Initialize() may have run before this frame, when ApplyMoveSpeed() had no speed to apply
    // yet, so it is applied here again.
    currentMoveSpeed = Rng().Range(moveSpeed);
    if (!coverCountBeforeShoot) SelectCoverCountBeforeShoot();
    ApplyMoveSpeed();
}

void EnemyPathfindingMoverFortress::OnEnable() {
    activeMovers.push_back(this);
    // What is remembered about occupied points rests on the list of active movers, so it is
    // dropped whenever that list changes.
    occupancy.Forget();
}

void EnemyPathfindingMoverFortress::OnFrame() {
    if (IsDead()) StopMovementForDeath();
}

void EnemyPathfindingMoverFortress::OnDisable() {
    std::erase(activeMovers, this);
    occupancy.Forget();
}

void EnemyPathfindingMoverFortress::OnDestroy() {
    // The fallback target is a node made in the world for this enemy alone, and has to go with it.
    if (runtimeFallbackTarget) runtimeFallbackTarget->Destroy();
}

// Settings

void EnemyPathfindingMoverFortress::ApplySettings() const {
    ApplyAnimatorSettings();
    ApplyAvoidanceSettings();
    ApplyGroundMaskSettings();
}

void EnemyPathfindingMoverFortress::ApplyAnimatorSettings() const {
    if (anim && disableAnimatorRootMotion) anim->applyRootMotion = false;
}

void EnemyPathfindingMoverFortress::ApplyAvoidanceSettings() const {
    if (rvo) rvo->lockWhenNotMoving = true;
}

void EnemyPathfindingMoverFortress::ApplyGroundMaskSettings() const {
    // Takes the enemy's own layer out of the mask, so that the agent does not take another enemy
    // for ground.
    if (ai && excludeOwnLayerFromGroundMask) ai->groundMask.bits &= ~LayerMask::Of(GetNode().layer).bits;
}

void EnemyPathfindingMoverFortress::ApplyPhysicsCollisionSettings() const {
    // This concerns the whole layer, not just this enemy: no two colliders on it collide any more.
    if (ignoreEnemyPhysicsCollision) Service<Physics>().IgnoreLayerCollision(GetNode().layer, GetNode().layer);
}

void EnemyPathfindingMoverFortress::SelectCoverCountBeforeShoot() {
    coverCountBeforeShoot = DrawCount(minMaxCoverToShoot, /*atLeast=*/1);
}

void EnemyPathfindingMoverFortress::ApplyMoveSpeed() {
    if (!currentMoveSpeed) return;
    if (ai) ai->maxSpeed = *currentMoveSpeed;
    SetRunSpeedAnimation(GetMoveAnimationSpeed());
}

float EnemyPathfindingMoverFortress::GetMoveAnimationSpeed() const {
    // Maps the speed drawn onto the animation's range: with both ranges 0 to 5, a speed of 4 is a
    // share of 0.8 and gives 4. A range without width would divide by zero, so it counts as the
    // full share; the comparison includes equality for the case where both ends are 0. The caller
    // makes sure that a speed has been drawn.
    const float slowest = minMaxMoveSpeed.x;
    const float fastest = minMaxMoveSpeed.y;
    const bool noRange = std::abs(fastest - slowest) <= 1e-6f * std::max(std::abs(slowest), std::abs(fastest));
    const float share = noRange ? 1 : InverseLerp(slowest, fastest, *currentMoveSpeed);
    return Lerp(minMaxMoveAnimationSpeed.x, minMaxMoveAnimationSpeed.y, share);
}

void EnemyPathfindingMoverFortress::SetRunSpeedAnimation(float speed) {
    if (anim && !runSpeedAnimName.empty()) anim->SetFloat(runSpeedAnimName, speed);
}

// From cover to cover

Routine EnemyPathfindingMoverFortress::Advance() {
    while (!IsDead() && ChooseCoverPoint()) {
        StartLeg();
        co_await Until([this] { return HasArrived(); });
        // The wait also ends on death, so this must be asked before the enemy turns or crouches.
        if (IsDead()) break;
        StopMovement();
        GetNode().SetRotation(targetPoint->t->Rotation());

        // An end fortress stops the enemy without being counted. Otherwise, with a count of 3, it
        // crouches at the first two points and shoots from the third.
        if (IsCurrentTargetEndPoint() || ++reachedCoverCount >= *coverCountBeforeShoot) {
            StandAndShoot();
            co_return;
        }
        takingCover = true;
        anim->CrossFade(TakeCoverAnimName, animationFade);
        co_await WaitForSecondsOrDead(Rng().Range(minMaxWaitTime));
        if (IsDead()) break;
        currentTargetFortress = currentTargetFortress->GetNextFortress();
    }
    if (IsDead()) StopMovementForDeath();
}

bool EnemyPathfindingMoverFortress::ChooseCoverPoint() {
    // A fortress that offers no point is passed over for the one after it; false means that there
    // is nowhere left to run.
    for (; currentTargetFortress; currentTargetFortress = currentTargetFortress->GetNextFortress()) {
        targetPoint = currentTargetFortress->GetPathPoint();
        occupancy.Forget();
        if (targetPoint && !targetPoint->t) {
            Log::Warning("A cover point of '{}' has no transform.", currentTargetFortress->GetNode().name);
            return false;
        }
        if (targetPoint) return true;
    }
    return false;
}

void EnemyPathfindingMoverFortress::StartLeg() {
    // A taken point is swapped for a place beside it at once, but if no such place is found the
    // enemy runs for the point itself.
    targetWasOccupied = IsTargetPointOccupiedByOtherEnemy();
    if (!targetWasOccupied || !TryMoveToFallbackCoverPoint()) SetDestination(targetPoint->t, /*isFallback=*/false);
    StartMovement();
    takingCover = false;
    anim->CrossFade(RunAnimName, animationFade);
    // Has to follow the choice of destination, since the distance is measured to whichever target
    // is now active.
    watch = {GetDistanceToActiveDestination()};
}

bool EnemyPathfindingMoverFortress::HasArrived() {
    // While a path is still pending, the agent's report of having arrived may belong to the
    // previous destination.
    if (IsDead() || (ai->ReachedDestination() && !ai->PathPending())) return true;
    // Once seen as taken, the point counts as taken for the rest of this leg, even if its holder
    // leaves.
    targetWasOccupied = targetWasOccupied || IsTargetPointOccupiedByOtherEnemy();
    if (targetWasOccupied && ShouldStopAtBlockedTarget()) return true;
    return IsStuck() && GivesUpWhenStuck();
}

bool EnemyPathfindingMoverFortress::IsStuck() {
    const float distance = GetDistanceToActiveDestination();
    // The closest distance moves only by more than the threshold, so slow creeping adds up: from
    // 5.00 with 0.05, a distance of 4.96 is no progress yet, but 4.94 is.
    const bool progresses = distance < watch.closestDistanceToDestination - stuckProgressThreshold;
    if (progresses) watch.closestDistanceToDestination = distance;
    const bool stands = SqrLength(ai->Velocity()) <= stuckVelocityThreshold * stuckVelocityThreshold;
    return HasLasted(!progresses, watch.noProgressStartTime, stuckTimeRequired) ||
           HasLasted(stands, watch.stuckStartTime, stuckTimeRequired);
}

bool EnemyPathfindingMoverFortress::GivesUpWhenStuck() {
    // The first time, a place beside the point gets a fresh watch and so the full time again.
    // After that the enemy settles where it is if the point was taken, the fallback failed too, or
    // it is near enough; otherwise it keeps trying, and is asked again at the next check.
    if (!usingFallbackTarget && TryMoveToFallbackCoverPoint()) {
        watch = {GetDistanceToActiveDestination()};
        return false;
    }
    return targetWasOccupied || usingFallbackTarget || IsCloseEnoughForBlockedCover();
}

void EnemyPathfindingMoverFortress::StandAndShoot() {
    takingCover = false;
    anim->CrossFade(idleAnimName, animationFade);
    if (shoot) shoot->StartShoot();
}

Wait EnemyPathfindingMoverFortress::WaitForSecondsOrDead(float seconds) const {
    // The end time is fixed when the wait is made, and death cuts the wait short.
    return Until([this, end = Time().Now() + seconds] { return IsDead() || Time().Now() >= end; });
}

// The agent

void EnemyPathfindingMoverFortress::SetDestination(Handle<Node> destination, bool isFallback) {
    usingFallbackTarget = isFallback;
    // The follower gets the same node as the agent, so that the two do not pull toward different
    // places.
    if (destinationSetter) destinationSetter->target = destination;
    ai->SetDestination(destination->Position());
    ai->SearchPath();
}

void EnemyPathfindingMoverFortress::StartMovement() {
    ai->isStopped = false;
    ai->simulateMovement = true;
    if (rvo) rvo->locked = false;
    ApplyAnimatorSettings();
    ApplyAvoidanceSettings();
    ApplyMoveSpeed();
}

void EnemyPathfindingMoverFortress::StopMovement() {
    // Unlike StartMovement(), this can be reached without Initialize() having checked the agent.
    if (ai) {
        ai->isStopped = true;
        ai->simulateMovement = false;
    }
    if (rvo) rvo->locked = true;
    SetRunSpeedAnimation(0);
}

void EnemyPathfindingMoverFortress::StopEverything() {
    takingCover = false;
    movementRoutine.Stop();
    StopMovement();
    if (shoot) shoot->StopShoot();
}

void EnemyPathfindingMoverFortress::StopMovementForDeath() {
    // OnFrame() calls this on every frame after death, but only the first call acts, until
    // Initialize() clears the flag.
    if (std::exchange(stoppedForDeath, true)) return;
    StopEverything();
    ApplySettings();
}

// The cover point

bool EnemyPathfindingMoverFortress::IsCurrentTargetEndPoint() const {
    // The point's own fortress decides; the one being headed for stands in when the point names
    // none.
    const Handle<Fortress> fortress = targetPoint->fortress ? targetPoint->fortress : currentTargetFortress;
    return fortress && fortress->IsEndPoint();
}

bool EnemyPathfindingMoverFortress::IsTargetPointOccupiedByOtherEnemy() const {
    const Node& point = *targetPoint->t;
    const auto holds = [&](const EnemyPathfindingMoverFortress* other) {
        // Enemies still running do not hold a point, so two may race for the same one, and
        // whichever stops first has it. The dead hold nothing, though they count as stopped.
        return other != this && other->IsStoppedOrStopping() && !other->IsDead() &&
               (other->targetPoint == targetPoint || other->DistanceTo(point) <= coverAcceptanceRadius);
    };
    return occupancy.Any(activeMovers, targetPoint.Get(), point.Position(), coverAcceptanceRadius, holds);
}

bool EnemyPathfindingMoverFortress::IsStoppedOrStopping() const {
    return stoppedForDeath || takingCover || (ai && !IsMoving()) || (rvo && rvo->locked);
}

bool EnemyPathfindingMoverFortress::ShouldStopAtBlockedTarget() const {
    // With an acceptance radius of 1.5, an agent radius of 0.5 and a multiplier of 1.5, the enemy
    // stops within 2.25 of a taken point.
    const float stopDistance = coverAcceptanceRadius + ai->radius * occupiedTargetStopRadiusMultiplier;
    return DistanceTo(*targetPoint->t) <= stopDistance || ai->ReachedEndOfPath();
}

bool EnemyPathfindingMoverFortress::IsCloseEnoughForBlockedCover() const {
    return DistanceTo(*targetPoint->t) <= coverAcceptanceRadius;
}

float EnemyPathfindingMoverFortress::GetDistanceToActiveDestination() const {
    return DistanceTo(usingFallbackTarget && runtimeFallbackTarget ? *runtimeFallbackTarget : *targetPoint->t);
}

float EnemyPathfindingMoverFortress::DistanceTo(const Node& place) const {
    return GetPlanarDistance(GetNode().Position(), place.Position());
}

// A place beside it, when it is taken or cannot be reached

bool EnemyPathfindingMoverFortress::TryMoveToFallbackCoverPoint() {
    const Node& point = *targetPoint->t;
    const std::optional<Vec3> fallbackPoint = TryGetFallbackCoverPoint(point.Position());
    if (!fallbackPoint) return false;
    GetRuntimeFallbackTarget().SetPose(*fallbackPoint, point.Rotation());
    SetDestination(runtimeFallbackTarget, /*isFallback=*/true);
    return true;
}

std::optional<Vec3> EnemyPathfindingMoverFortress::TryGetFallbackCoverPoint(Vec3 targetPosition) const {
    // Rings lie at least one agent's width apart but never beyond the acceptance radius: with an
    // agent radius of 0.5, a radius of 1.5 and 3 steps, they lie at 1.0, 1.5 and 1.5.
    const float step = std::max(2 * ai->radius, coverAcceptanceRadius / std::max(1, fallbackSearchSteps));
    // Starts from the enemy's own distance, so a place is worth taking only if it brings the enemy
    // nearer to the point.
    float best = GetPlanarDistance(GetNode().Position(), targetPosition);
    std::optional<Vec3> found;
    OccupancyNear near{*this, targetPosition};
    for (int ring = 1; ring <= fallbackSearchSteps; ++ring) {
        const float radius = std::min(coverAcceptanceRadius, step * ring);
        for (int i = 0; i < fallbackSearchDirections; ++i) {
            const float angle = 2 * pi * i / fallbackSearchDirections;
            const Vec3 candidate =
                GetNearestWalkablePosition(targetPosition + Vec3{std::cos(angle), 0, std::sin(angle)} * radius);
            // Snapping to walkable ground may move the candidate off its ring, so its real
            // distance counts. It is compared before the costlier question of whether the place is
            // taken.
            const float distance = GetPlanarDistance(candidate, targetPosition);
            if (distance >= best || near.IsTaken(candidate)) continue;
            best = distance;
            found = candidate;
        }
    }
    return found;
}

EnemyPathfindingMoverFortress::OccupancyNear::OccupancyNear(const EnemyPathfindingMoverFortress& asker, Vec3 point)
    : asker(asker),
      center(asker.OccupancyCenter(point)),
      reach(asker.OccupancyRadius() + asker.coverAcceptanceRadius + gatherSlack) {}

bool EnemyPathfindingMoverFortress::OccupancyNear::IsTaken(Vec3 position) {
    const Vec3 at = asker.OccupancyCenter(position);
    const float radius = asker.OccupancyRadius();
    if (Distance(at, center) + radius > reach) return asker.IsCoverPointOccupiedByEnemy(position);
    // Queried at the first need and then reused. The object lives for a single search, so the
    // result does not grow stale.
    if (!gathered) gathered = Service<Physics>().OverlapSphere(center, reach, asker.coverOccupancyMask);
    return std::ranges::any_of(*gathered, [&](const Handle<Collider>& collider) {
        const Solid solid = collider->GetSolid();
        // The gathered sphere is larger than the place in question, so each collider is measured
        // against the small sphere first.
        return solid.HasExtent() && solid.DistanceTo(at) <= radius && asker.IsAnotherLivingEnemy(*collider);
    });
}

bool EnemyPathfindingMoverFortress::IsCoverPointOccupiedByEnemy(Vec3 position) const {
    const auto colliders =
        Service<Physics>().OverlapSphere(OccupancyCenter(position), OccupancyRadius(), coverOccupancyMask);
    return std::ranges::any_of(colliders,
                               [this](const Handle<Collider>& collider) { return IsAnotherLivingEnemy(*collider); });
}

Vec3 EnemyPathfindingMoverFortress::OccupancyCenter(Vec3 position) const {
    // Lifts the sphere to the middle of the body: a height of 2 raises it by 1, so a sphere of
    // radius 0.625 stays clear of the floor.
    return position + axis::up * std::max(ai->radius, ai->height / 2);
}

float EnemyPathfindingMoverFortress::OccupancyRadius() const {
    return occupancyRadius * ai->radius;
}

bool EnemyPathfindingMoverFortress::IsAnotherLivingEnemy(const Collider& collider) const {
    // The collider may sit on a child of the enemy, so the mover is looked for upward, which also
    // recognises this enemy's own colliders.
    const auto other = collider.GetNode().FindInParents<EnemyPathfindingMoverFortress>();
    return other && other.Get() != this && !other->IsDead();
}

Node& EnemyPathfindingMoverFortress::GetRuntimeFallbackTarget() {
    if (!runtimeFallbackTarget) {
        runtimeFallbackTarget = World::Current().CreateNode(GetNode().name + " Cover Fallback Target");
    }
    return *runtimeFallbackTarget;
}
