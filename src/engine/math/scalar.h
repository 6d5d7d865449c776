#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degToRad = pi / 180;
inline constexpr float radToDeg = 57.29578f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, well defined when `low` exceeds `high`: the low bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Rises smoothly from 0 at `from` to 1 at `to`.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

constexpr float MoveTowards(float current, float target, float maxStep) {
    return Clamp(target, current - maxStep, current + maxStep);
}

/// Wraps into [0, length].
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// The shortest signed turn between two headings, in (-180, 180] degrees.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

/// The share of a remaining gap that smoothing at `rate` (per second) closes in `dt`.
inline float SmoothingShare(float rate, float dt) {
    return Clamp01(1 - std::exp(-rate * dt));
}

/// Drops the fraction. What does not fit stops at the integer's limits, and NaN gives 0.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

/// To nearest, ties to even.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

// Sums that stop at the integer's limits, for counts and balances that are stored: one that wrapped would turn a
// fortune into a debt.
constexpr int SaturatingAdd(int a, int b) {
    return static_cast<int>(
        Clamp(std::int64_t{a} + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingSub(int a, int b) {
    return static_cast<int>(
        Clamp(std::int64_t{a} - b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingMul(int a, int b) {
    return static_cast<int>(
        Clamp(std::int64_t{a} * b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Plain 32-bit arithmetic that wraps around, for numbers that come from stored files and so may be anything.
constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(std::int64_t{a} + b);
}
constexpr int WrappingSub(int a, int b) {
    return static_cast<int>(std::int64_t{a} - b);
}
constexpr int WrappingMul(int a, int b) {
    return static_cast<int>(std::int64_t{a} * b);
}
