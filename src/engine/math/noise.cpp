/*
 * Maps glm's Perlin noise from about [-1, 1] to [0, 1], clamping any overshoot.
 */
#include "engine/math/noise.h"

#include <glm/gtc/noise.hpp>

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2{x, y}));
}

float PerlinNoise(Vec3 point) {
    return Clamp01(0.5f + 0.5f * glm::perlin(point));
}
