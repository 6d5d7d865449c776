#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "modes/fortress/cover_occupancy.h"
#include "modes/fortress/fortress.h"
#include "modes/fortress/sniper_target.h"
#include "modes/shared/character_variables.h"

class CharacterShoot;
class Collider;

/// Runs an enemy from cover to cover toward the hero, until it stands and shoots. It can be hit while it runs or
/// shoots, and not while it crouches.
class EnemyPathfindingMoverFortress final : public Component, public ISniperTarget {
public:
    Handle<CharacterVariables> enemyVariables;
    Handle<Node> hitPoint;
    Handle<NavAgent> ai;
    Handle<DestinationFollower> destinationSetter;
    Handle<LocalAvoidance> rvo;  // the one on this node unless set
    Handle<CharacterShoot> shoot;
    bool excludeOwnLayerFromGroundMask = true;
    bool ignoreEnemyPhysicsCollision = true;

    Vec2 moveSpeed{3, 5};                     // drawn once for each enemy
    Vec2 minMaxWaitTime{2, 5};                // seconds in cover
    glm::ivec2 minMaxCoverToShoot{100, 100};  // cover points reached before it shoots, short of an end fortress

    float coverAcceptanceRadius = 1.5f;
    float occupiedTargetStopRadiusMultiplier = 1.5f;  // agent radii that it keeps off a taken point, besides
    int fallbackSearchSteps = 3;                      // rings round a taken point
    int fallbackSearchDirections = 12;                // places on each ring
    LayerMask coverOccupancyMask = LayerMask::All();
    float stuckVelocityThreshold = 0.1f;
    float stuckTimeRequired = 3;  // seconds
    float stuckProgressThreshold = 0.05f;

    Handle<Animator> anim;
    std::string RunAnimName;
    std::string TakeCoverAnimName;
    std::string idleAnimName;
    bool disableAnimatorRootMotion = true;
    std::string runSpeedAnimName = "MoveX";
    Vec2 minMaxMoveSpeed{0, 5};  // mapped onto the range below
    Vec2 minMaxMoveAnimationSpeed{0, 5};

    /// Sets off toward a fortress, unless it is dead.
    void Initialize(Handle<Fortress> fortress);
    void StopForGameEnd();

    bool IsDead() const { return CharacterVariables::SayDead(enemyVariables); }
    bool IsMoving() const { return ai && ai->simulateMovement && !ai->isStopped; }
    bool IsTakingCover() const { return takingCover; }
    Handle<PathPoint> TargetPoint() const { return targetPoint; }
    Handle<Fortress> CurrentTargetFortress() const { return currentTargetFortress; }
    static std::span<EnemyPathfindingMoverFortress* const> ActiveMovers() { return activeMovers; }
    /// Whether another living enemy holds its cover point: one that has stopped, or is stopping, there or bound for it.
    bool IsTargetPointOccupiedByOtherEnemy() const;
    bool IsStoppedOrStopping() const;

    Handle<Node> HitTransform() const override { return hitPoint; }
    bool CanBeHit() const override;
    void ReceiveSniperHit(float damage) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Notices that a run to cover is getting nowhere.
    struct StuckWatch {
        float closestDistanceToDestination = 0;
        std::optional<double> noProgressStartTime;
        std::optional<double> stuckStartTime;
    };

    void ApplySettings() const;
    void ApplyAnimatorSettings() const;
    void ApplyAvoidanceSettings() const;
    void ApplyGroundMaskSettings() const;
    void ApplyPhysicsCollisionSettings() const;
    void SelectCoverCountBeforeShoot();
    void ApplyMoveSpeed();
    float GetMoveAnimationSpeed() const;
    void SetRunSpeedAnimation(float speed);

    Routine Advance();
    bool ChooseCoverPoint();
    void StartLeg();
    bool HasArrived();
    bool IsStuck();
    bool GivesUpWhenStuck();
    void StandAndShoot();
    Wait WaitForSecondsOrDead(float seconds) const;

    void SetDestination(Handle<Node> destination, bool isFallback);
    void StartMovement();
    void StopMovement();
    void StopEverything();
    void StopMovementForDeath();

    bool IsCurrentTargetEndPoint() const;
    bool ShouldStopAtBlockedTarget() const;
    bool IsCloseEnoughForBlockedCover() const;
    float GetDistanceToActiveDestination() const;
    float DistanceTo(const Node& place) const;

    bool TryMoveToFallbackCoverPoint();
    std::optional<Vec3> TryGetFallbackCoverPoint(Vec3 targetPosition) const;
    bool IsCoverPointOccupiedByEnemy(Vec3 position) const;
    Vec3 OccupancyCenter(Vec3 position) const;
    float OccupancyRadius() const;
    bool IsAnotherLivingEnemy(const Collider& collider) const;

    /// Tells which places round one point are taken, from one query of the colliders about the point; a place too far
    /// from it for that query's reach gets a query of its own.
    class OccupancyNear {
    public:
        OccupancyNear(const EnemyPathfindingMoverFortress& asker, Vec3 point);
        bool IsTaken(Vec3 position);

    private:
        const EnemyPathfindingMoverFortress& asker;
        Vec3 center;
        float reach;
        std::optional<std::vector<Handle<Collider>>> gathered;
    };
    Node& GetRuntimeFallbackTarget();

    static inline std::vector<EnemyPathfindingMoverFortress*> activeMovers;
    static inline CoverOccupancy occupancy;  // of `activeMovers`

    Handle<Fortress> currentTargetFortress;
    Handle<PathPoint> targetPoint;
    std::optional<float> currentMoveSpeed;
    std::optional<int> coverCountBeforeShoot;
    int reachedCoverCount = 0;
    RoutineHandle movementRoutine;
    StuckWatch watch;
    Handle<Node> runtimeFallbackTarget;
    bool usingFallbackTarget = false;
    bool targetWasOccupied = false;
    bool takingCover = false;
    bool stoppedForDeath = false;
};
