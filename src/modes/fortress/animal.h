#pragma once

#include "engine/animation/animator.h"
#include "modes/fortress/visible_ground.h"

/// Stands and strolls by turns, always on the ground that the player sees; left behind, it walks back into view.
class Animal final : public Component {
public:
    float walkSpeed = 3;
    float speedVariation = 0.2f;   // the share by which one walk's speed may differ
    float maxRotationSpeed = 360;  // degrees a second
    Vec2 minMaxWalkTime{2, 4};
    Vec2 minMaxIdleTime{0.3f, 1};
    float arrivalDistance = 0.08f;
    bool varyWalkDirection = true;
    float wanderAngle = 12;  // degrees to either side
    float wanderFrequency = 0.6f;

    Handle<Camera> viewCamera;     // none: the gameplay camera
    float screenMargin = 0.08f;    // the share of the screen that it keeps out of on each side
    float maxGroundDistance = 40;  // from the camera

    Handle<Animator> anim;       // the first on or below this node unless set
    float animFadeSpeed = 0.1f;  // seconds
    std::string idleAnimName = "idle";
    std::string walkAnimName = "run";

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    void BeginIdle();
    void BeginWalk();
    std::optional<VisibleGround> BuildVisibleGround() const;
    void Walk(const VisibleGround& ground, bool inView);
    Vec3 PickDestination(const VisibleGround& ground, bool returning) const;
    Vec3 Wander(const VisibleGround& ground, Vec3 way) const;
    bool StepForward(const VisibleGround& ground, bool inView);

    bool FindAnimation(const std::string& name) const;
    void PlayAnimation(bool moving);

    bool walking = false;
    float stateTime = 0;  // seconds left of this rest or walk
    std::optional<Vec3> destination;
    float currentSpeed = 0;
    float groundHeight = 0;
    float noiseSeed = 0;
    bool hasIdleAnimation = false;
    bool hasWalkAnimation = false;
    std::optional<bool> playingWalk;  // none until an animation has been started
};
