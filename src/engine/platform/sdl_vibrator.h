#pragma once

#include "engine/platform/haptics.h"

/// The first haptic device that can rumble; none when the machine has none.
std::unique_ptr<Vibrator> OpenSdlVibrator();
