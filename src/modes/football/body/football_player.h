#pragma once

#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "modes/football/body/football_contact_shapes.h"

class FootballRagdoll;

/// One footballer's body: its role, its clips, its running and facing on the pitch, the ball in its hands, the shapes
/// that touch the ball and its challenges. It decides nothing; the match and the positioning call it with targets,
/// paces and time steps. Targets stand on the ground.
class FootballPlayer final : public Component {
public:
    enum class Role { Teammate, Keeper, Stationary, Chaser, Anticipator, EnemyKeeper };

    FootballPlayer();

    // Tuning, set on the template
    Role role = Role::Teammate;
    float speed = 4.2f;  // m/s
    float acceleration = 12;
    float turningSpeed = 420;  // degrees a second
    float jogStrideSpeed = 3.8f;
    float sidestepStrideSpeed = 2.2f;
    float passContact = 0.14f;  // clip seconds at which the foot meets the ball
    float shotContact = 0.73f;
    float throwInContact = 1.55f;
    float keeperThrowContact = 1.57f;
    float animationSpeed = 1.65f;
    float idleAnimationSpeed = 0.9f;
    float throwInStart = 1.1f;
    Vec3 heldBallOffset{0, 0.065f, 0.025f};
    float torsoRadius = 0.19f;
    float legRadius = 0.11f;

    // Set on the template; each bone may be missing
    Handle<Animator> animator;
    Handle<Node> visualRoot;
    Handle<Node> hips;
    Handle<Node> rightHand;
    Handle<Node> leftHand;
    Handle<Node> kickingToe;

    // Read and written by the positioning
    Vec3 Home;
    Vec3 SupportTarget;

    bool Friendly() const { return static_cast<int>(role) < 2; }
    bool Goalkeeper() const { return (static_cast<int>(role) & ~4) == 1; }  // Keeper or EnemyKeeper
    bool Available() const;
    bool Challenging() const;

    void Place(Vec3 spot);
    void ResetChallenge();
    void Animate(const std::string& state, float blendSeconds, float clipStart);
    /// A one-off clip that locks the legs for `duration` / rate seconds; a rate of 0 or less is `animationSpeed`.
    void Action(const std::string& state, float duration, float playbackRate, float clipStart);
    Vec3 HeldBall(bool twoHands, Vec3 fallback) const;
    void PrepareThrowIn();

    void Rest();
    void Move(Vec3 target, float pace, float delta);
    void MoveToPosition(Vec3 target, float pace, float delta);
    void MoveFacing(Vec3 destination, float pace, Vec3 watch, float dt);
    void Face(Vec3 point, float dt);

    float TimeToControl(Vec3 previous, Vec3 current, Vec3 before, Vec3 after, float ballRadius) const;
    Vec3 ApproachBall(Vec3 point) const;
    Vec3 ControlPoint(float radius) const;
    std::string ControlAction(float height) const;
    void PrepareReceive(float height);
    void FinishReceive(const std::string& action);
    void Challenge(const std::string& state, Vec3 target);
    void KnockDown(Vec3 impact, float impulse, float radius);

    // Read by tests and the driver
    float MovementSpeed() const { return movementSpeed; }
    float RecoverUntil() const { return recoverUntil; }
    const std::optional<std::string>& AnimationState() const { return animationState; }
    bool WaitingToThrow() const { return waitingToThrow; }
    const FootballContactShapes& Shapes() const { return shapes; }
    Handle<FootballRagdoll> Ragdoll() const { return ragdoll; }

protected:
    void OnWake() override;
    void OnLateFrame() override;

private:
    static float Now();
    bool RecoverChallenge();
    void Slide(float delta);
    void TurnToward(Vec3 direction, float delta);
    /// Clip seconds that a challenge clip plays for.
    float ChallengeSeconds(const std::string& state) const;
    Handle<Node> NearestFoot(Vec3 point) const;

    float movementSpeed = 0;
    float recoverUntil = 0;
    std::optional<std::string> animationState;
    int idleVariant = 0;
    float nextIdleChange = 0;
    bool waitingToThrow = false;
    FootballContactShapes shapes;
    Handle<FootballRagdoll> ragdoll;
    float slideUntil = 0;
    float anticipateUntil = 0;
    bool getUp = false;
    std::optional<std::string> facingLocomotion;
    Vec3 slideTarget;
};
