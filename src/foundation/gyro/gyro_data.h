#pragma once

#include "engine/math/vector.h"

/// Carries the phone's heading from the `GyroController` to whatever turns with it. Never stored.
struct GyroData {
    float yawDegrees = 0;  // smoothed, and not wrapped: full turns add up
    Vec3 rotationRateRadPerSec;
};
