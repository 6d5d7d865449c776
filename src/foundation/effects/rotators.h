#pragma once

#include "engine/scene/node.h"

// Props that turn by themselves. Speeds are degrees a second of scaled time, about the node's own axes.

/// Spins at a random speed, always or one full turn at a time.
class AxisRotator : public Component {
public:
    Vec3 axis{0, 1, 0};
    float speedMin = 90;
    float speedMax = 120;
    bool alwaysRotating = false;

    /// Ignored while a turn runs.
    void RotateOnce();

protected:
    void OnFirstFrame() override { DrawSpeed(); }
    void OnFrame() override;

private:
    void DrawSpeed();

    float currentSpeed = 0;
    bool turning = false;
    float turnedAngle = 0;
    Quat rotationBeforeTurn;
};

/// Spins about all three axes, optionally from a random start.
class Rotator : public Component {
public:
    bool randomRotationAtFirst = false;
    Vec3 minRotation;
    Vec3 maxRotation;
    bool Rotating = false;
    Vec3 speed;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Spins about -x, +y and -z, in that order.
class Generic_SimpleRotate : public Component {
public:
    bool rotX = false;
    bool rotY = false;
    bool rotZ = false;
    float rotXSpeed = 50;
    float rotYSpeed = 50;
    float rotZSpeed = 50;

protected:
    void OnFrame() override;
};

/// Spins about a random axis that leans toward the heavier weights; a weight of 0 rules its axis out.
class WeightedRandomAxisRotation : public Component {
public:
    float minSpeed = 80;
    float maxSpeed = 100;
    float weightX = 1;
    float weightY = 1;
    float weightZ = 1;
    bool alwaysRotate = true;
    bool repickAxisOverTime = false;
    float repickInterval = 2;  // seconds
    float blendDuration = 1;   // seconds from one axis to the next

    void ChangeAxisNow() { PickWeightedRandomAxis(); }
    /// One full turn about an axis of its own, during which the steady spin pauses.
    void StartSingle360();

protected:
    void OnWake() override { CorrectSettings(); }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void CorrectSettings();
    Vec3 DrawAxis() const;
    void PickWeightedRandomAxis();
    void BlendAxis(float dt);
    Routine TurnOnce(Vec3 about, float speed);

    Vec3 currentAxis{0, 1, 0};
    Vec3 targetAxis{0, 1, 0};
    float currentSpeed = 90;
    float repickTimer = 0;
    float blendTimer = 0;
    RoutineHandle singleTurn;
};
