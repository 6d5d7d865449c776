/*
 * Builds, measures and blends rotations. Inputs go through `Normalized`, which returns an exact
 * zero for a tiny vector, so the comparisons with `Vec3{}` catch degenerate directions before they
 * reach an axis-angle turn. Looking, stepping and blending are built on the simpler turns.
 */
#include "engine/math/rotation.h"

namespace {

// Crossing with a nearly parallel axis would leave almost nothing to normalize, so a unit
// direction whose |x| is 0.9 or more is crossed with forward instead.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(Cross(std::abs(direction.x) < 0.9f ? axis::right : axis::forward, direction));
}

}  // namespace

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * degToRad;
    return glm::angleAxis(radians.y, axis::up) * glm::angleAxis(radians.x, axis::right) *
           glm::angleAxis(radians.z, axis::forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Column 2 is (sin y cos x, -sin x, cos y cos x), so this is |cos x| and pitch stays within 90
    // degrees of level.
    const float level = Length(Flattened(basis[2]));
    Vec3 radians{std::atan2(-basis[2].y, level), std::atan2(basis[2].x, basis[2].z),
                 std::atan2(basis[0].y, basis[1].y)};
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-basis[0].z, basis[0].x), 0};
    const Vec3 degrees = radians * radToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 about) {
    const Vec3 unit = Normalized(about);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * degToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // `forward` runs along `up`, so nothing fixes the roll.
    if (x == Vec3{}) return FromToRotation(axis::forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 about = Normalized(Cross(from, to));
    if (about != Vec3{}) return AngleAxis(Angle(from, to), about);
    // Opposite directions share no single shortest turn, so any perpendicular axis will do.
    return Dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : Quat{};
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // q and -q are the same rotation. Dropping the sign of w keeps the result in [0, 180]: a turn
    // of 270 measures 90.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * radToDeg;
}

Quat SlerpUnclamped(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // This also catches an angle of 0 before the division.
    return angle <= std::max(maxDegrees, 0.0f) ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 direction = Normalized(from);
    if (direction == Vec3{} || Normalized(to) == Vec3{}) return Lerp(from, to, t);
    return Slerp(Quat{}, FromToRotation(from, to), t) * direction * Lerp(Length(from), Length(to), t);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}
