#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/math/vector.h"

// Both start as the identity. In `a * b`, `b` acts first. Angles are degrees.
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Applied z, then x, then y. Positive yaw (y) turns +z toward +x; positive pitch (x) looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

/// The inverse of `Euler`, each angle in [0, 360].
Vec3 EulerAngles(Quat rotation);

/// The identity for a zero axis.
Quat AngleAxis(float degrees, Vec3 about);

/// Turns +z to `forward` and +y as near to `up` as it can. The identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);

/// The shortest turn from one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

float Angle(Quat a, Quat b);
Quat SlerpUnclamped(Quat from, Quat to, float t);
inline Quat Slerp(Quat from, Quat to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Turns the direction evenly and blends the length. `t` is clamped to [0, 1].
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Scales, then rotates, then translates.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}
