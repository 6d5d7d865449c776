/*
 * Plays a haptic pattern if the flag is on; a null flag means no vibration.
 */
#include "foundation/audio/vibration.h"

#include "engine/scene/world.h"
#include "foundation/variables/variable_so.h"

void Vibrate(const BoolSO* isVibrate, const HapticPattern& pattern) {
    if (isVibrate && isVibrate->Value()) Service<Haptics>().Play(pattern);
}
