#include "engine/math/random.h"

#include <bit>
#include <cmath>

void Random::Seed(std::int64_t seed) {
    // Spread first, so that seeds 1, 2, 3… do not begin alike.
    state = (static_cast<std::uint64_t>(seed) + 1) * 0x9e3779b97f4a7c15;
    state ^= state >> 31;
    NextBits();
}

std::uint32_t Random::NextBits() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005 + 1442695040888963407;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

float Random::Value() {
    constexpr std::uint32_t top = 0xffffff;
    // The steps of 1 / top are kept, so that every other draw is what it always was; only the top one moves below 1.
    const std::uint32_t step = NextBits() >> 8;
    return step == top ? std::nextafter(1.0f, 0.0f) : static_cast<float>(step) / top;
}

int Random::Range(int bottom, int top) {
    if (top <= bottom) return bottom;
    const auto count = static_cast<std::uint64_t>(std::int64_t{top} - bottom);
    return static_cast<int>(bottom + static_cast<std::int64_t>((NextBits() * count) >> 32));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * pi);
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    return DirectionOfYaw(Range(0.0f, 360.0f)) * std::sqrt(1 - height * height) + axis::up * height;
}

Quat Random::Rotation() {
    const Quat facing = FromToRotation(axis::forward, OnUnitSphere());
    return facing * AngleAxis(Range(0.0f, 360.0f), axis::forward);
}
