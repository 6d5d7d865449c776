#pragma once

#include "modes/fortress/fortress_path_network_builder.h"

inline constexpr float spawnerRadius = 58;  // metres from the hero

/// The houses that the enemies come out of, the redoubts where they end up, and the timetable of each difficulty.
void AddWaves(FortressPathNetworkBuilder& network);
