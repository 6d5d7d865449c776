/*
 * Turns nodes a little each frame by multiplying small rotations onto their local rotation. Some
 * components read fixed speeds, while others draw their speeds, and one also its axis, at random.
 * A single full turn is either counted off in the frame update or run as a routine, which holds
 * back the steady spin until it ends.
 */
#include "foundation/effects/rotators.h"

#include "engine/scene/world.h"

namespace {

constexpr float fullTurn = 360;

void TurnInOwnSpace(Node& node, Quat turn) {
    // Multiplying on the right turns about the node's own axes; normalizing stops rounding errors
    // from building up over many frames.
    node.SetLocalRotation(glm::normalize(node.LocalRotation() * turn));
}

}  // namespace

void AxisRotator::RotateOnce() {
    if (std::exchange(turning, true)) return;
    turnedAngle = 0;
    rotationBeforeTurn = GetNode().Rotation();
    DrawSpeed();
}

void AxisRotator::OnFrame() {
    if (!alwaysRotating && !turning) return;
    const float step = currentSpeed * Time().Delta();
    TurnInOwnSpace(GetNode(), AngleAxis(step, axis));
    if (alwaysRotating) return;

    turnedAngle += step;
    if (turnedAngle < fullTurn) return;
    // The last step can overshoot 360 degrees, so the node goes back to the exact rotation it had
    // before.
    GetNode().SetRotation(rotationBeforeTurn);
    turning = false;
    DrawSpeed();
}

void AxisRotator::DrawSpeed() {
    currentSpeed = Rng().Range(speedMin, speedMax);
}

void Rotator::OnFirstFrame() {
    if (!randomRotationAtFirst) return;
    Vec3 angles;
    for (int i = 0; i < 3; ++i) angles[i] = Rng().Range(minRotation[i], maxRotation[i]);
    GetNode().SetLocalRotation(Euler(angles));
}

void Rotator::OnFrame() {
    if (Rotating) TurnInOwnSpace(GetNode(), Euler(speed * Time().Delta()));
}

void Generic_SimpleRotate::OnFrame() {
    const float dt = Time().Delta();
    if (rotX) TurnInOwnSpace(GetNode(), AngleAxis(rotXSpeed * dt, -axis::right));
    if (rotY) TurnInOwnSpace(GetNode(), AngleAxis(rotYSpeed * dt, axis::up));
    if (rotZ) TurnInOwnSpace(GetNode(), AngleAxis(rotZSpeed * dt, -axis::forward));
}

void WeightedRandomAxisRotation::StartSingle360() {
    // Ends a turn still under way, so that two never add up.
    singleTurn.Stop();
    const Vec3 about = DrawAxis();
    singleTurn = StartRoutine(TurnOnce(about, Rng().Range(minSpeed, maxSpeed)));
}

void WeightedRandomAxisRotation::OnFirstFrame() {
    PickWeightedRandomAxis();
    currentAxis = targetAxis;
}

void WeightedRandomAxisRotation::OnFrame() {
    const float dt = Time().Delta();
    // The public settings can change during play, so they are put in order before the code below
    // uses them.
    CorrectSettings();
    BlendAxis(dt);
    if (alwaysRotate && !singleTurn.IsRunning()) TurnInOwnSpace(GetNode(), Euler(currentAxis * currentSpeed * dt));
    if (!repickAxisOverTime) return;
    repickTimer += dt;
    if (repickTimer < repickInterval) return;
    repickTimer = 0;
    PickWeightedRandomAxis();
}

void WeightedRandomAxisRotation::CorrectSettings() {
    minSpeed = std::max(minSpeed, 0.0f);
    maxSpeed = std::max(maxSpeed, minSpeed);
    blendDuration = std::max(blendDuration, 0.0f);
}

Vec3 WeightedRandomAxisRotation::DrawAxis() const {
    const Vec3 weights{weightX, weightY, weightZ};
    Vec3 weighted = Rng().OnUnitSphere() * weights;
    // A draw can nearly vanish, as when it lies along an axis weighted 0. The weighted axes then
    // share equally, and with no weights at all the axis is up.
    if (SqrLength(weighted) < 1e-10f) weighted = glm::notEqual(weights, Vec3{});
    return weighted == Vec3{} ? axis::up : Normalized(weighted);
}

void WeightedRandomAxisRotation::PickWeightedRandomAxis() {
    targetAxis = DrawAxis();
    currentSpeed = Rng().Range(minSpeed, maxSpeed);
    blendTimer = 0;
}

void WeightedRandomAxisRotation::BlendAxis(float dt) {
    if (blendTimer >= blendDuration) {
        currentAxis = targetAxis;
        return;
    }
    blendTimer += dt;
    // Blends from the axis reached so far, not from the old one. With frames of 0.25 s and a
    // duration of 1, the shares 0.25, 0.5, 0.75 and 1 leave 75, 37.5, 9.4 and 0 percent of the
    // angle.
    currentAxis = Normalized(Slerp(currentAxis, targetAxis, blendTimer / blendDuration));
}

Routine WeightedRandomAxisRotation::TurnOnce(Vec3 about, float speed) {
    float remaining = fullTurn;
    while (remaining > 0) {
        // The last step is cut to what remains, so the steps add up to 360.
        const float step = std::min(speed * Time().Delta(), remaining);
        TurnInOwnSpace(GetNode(), Euler(about * step));
        remaining -= step;
        co_await NextFrame();
    }
}
