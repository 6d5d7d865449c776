/*
 * Loads the stored upgrade levels and reads values from the tracks, passing over unset pointers.
 */
#include "modes/tank/match/tank_upgrade_set_so.h"

#include "frontend/upgrades/upgrade_element_so.h"

namespace Tulvarin::TankMode {

void TankUpgradeSetSO::Load() const {
    for (IntSO* level : savedLevels) {
        if (level) level->Load();
    }
}

int TankUpgradeSetSO::TotalPurchasedLevels() const {
    const auto tracks = All();
    int total = 0;
    for (auto track = tracks.begin(); track != tracks.end(); ++track) {
        // The search stops at the current entry, so it finds this entry only if no earlier one
        // holds the same track.
        if (*track && std::find(tracks.begin(), track, *track) == track) total += (*track)->GetLevel();
    }
    return total;
}

float TankUpgradeSetSO::Value(const UpgradeElementSO* upgrade, float fallback) {
    return upgrade ? upgrade->GetCurrentLevelValue() : fallback;
}

}  // namespace Tulvarin::TankMode
