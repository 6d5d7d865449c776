#pragma once

#include "modes/round/fortress_bindings.h"
#include "modes/round/mode_bindings.h"

/// The round of the mode whose manager stands in the scene, for a screen that was given no round of its own. At most
/// one of these is set at a time.
inline Handle<IRoundFlow> CurrentRound() {
    if (ITankMatch::Current) return ITankMatch::Current;
    return IFortressRound::Current;
}
