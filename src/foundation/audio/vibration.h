#pragma once

#include "engine/platform/haptics.h"

class BoolSO;

/// Plays the pattern when the vibration flag is set and on.
void Vibrate(const BoolSO* isVibrate, const HapticPattern& pattern);
