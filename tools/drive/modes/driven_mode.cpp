/*
 * Gathers the entries of the modes into one table and searches it by game type or for the mode
 * whose round is the scene now.
 */
#include "drive/modes/driven_mode.h"

#include <vector>

std::span<const DrivenMode> DrivenModes() {
    // Built once, on first use, and kept, so pointers into it stay valid.
    static const std::vector<DrivenMode> modes{DrivenFortress(), DrivenBottles(), DrivenTank(), DrivenZombie(),
                                               DrivenFootball()};
    return modes;
}

const DrivenMode* DrivenModeOf(GameType type) {
    for (const DrivenMode& mode : DrivenModes()) {
        if (mode.type == type) return &mode;
    }
    return nullptr;
}

const DrivenMode* PlayingMode() {
    for (const DrivenMode& mode : DrivenModes()) {
        if (mode.round()) return &mode;
    }
    return nullptr;
}
