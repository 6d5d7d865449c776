#pragma once

#include "engine/math/vector.h"

// Smooth noise in [0, 1]; 0.5 at whole coordinates.
float PerlinNoise(float x, float y);
float PerlinNoise(Vec3 point);
