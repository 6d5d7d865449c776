#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

// Space is left-handed and in metres: +x right, +y up, +z forward. Vectors start as zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float Dot(Vec<N> a, Vec<N> b) {
    return glm::dot(a, b);
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

template <int N>
float SqrLength(Vec<N> v) {
    return Dot(v, v);
}

template <int N>
float Length(Vec<N> v) {
    return std::sqrt(SqrLength(v));
}

template <int N>
float Distance(Vec<N> a, Vec<N> b) {
    return Length(a - b);
}

/// Zero for a vector of length 1e-5 or less.
template <int N>
Vec<N> Normalized(Vec<N> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec<N>{};
}

template <int N>
Vec<N> ClampLength(Vec<N> v, float maxLength) {
    const float length = Length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <int N>
Vec<N> MoveTowards(Vec<N> current, Vec<N> target, float maxStep) {
    return Distance(current, target) <= maxStep ? target : current + ClampLength(target - current, maxStep);
}

template <int N>
bool IsFinite(Vec<N> v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}

/// The vector's shadow on the ground plane.
inline Vec3 Flattened(Vec3 v) {
    return {v.x, 0, v.z};
}

/// The heading of a direction in degrees: 0 along +z, 90 along +x.
inline float YawOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * radToDeg;
}

/// The unit vector on the ground plane with that heading.
inline Vec3 DirectionOfYaw(float degrees) {
    return {std::sin(degrees * degToRad), 0, std::cos(degrees * degToRad)};
}

/// In [0, 180] degrees; 0 when either is zero.
inline float Angle(Vec3 a, Vec3 b) {
    return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f) * radToDeg;  // adding 0 turns -0 into 0
}

/// Positive when the turn from `from` to `to` about `about` runs the way of positive yaw about +y.
inline float SignedAngle(Vec3 from, Vec3 to, Vec3 about) {
    return Dot(about, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}
