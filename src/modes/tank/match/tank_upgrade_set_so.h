#pragma once

#include <array>
#include <vector>

class IntSO;
class UpgradeElementSO;

namespace Tulvarin::TankMode {

/// The tank's five upgrade tracks, and the stored levels behind them.
struct TankUpgradeSetSO {
    const UpgradeElementSO* shellCapacity = nullptr;
    const UpgradeElementSO* shellReload = nullptr;
    const UpgradeElementSO* heatDuration = nullptr;
    const UpgradeElementSO* laneChangeSpeed = nullptr;
    const UpgradeElementSO* health = nullptr;
    std::vector<IntSO*> savedLevels;

    /// In the order of the fields; any may be missing.
    std::array<const UpgradeElementSO*, 5> All() const {
        return {shellCapacity, shellReload, heatDuration, laneChangeSpeed, health};
    }

    /// Reads the levels from the stored preferences.
    void Load() const;
    /// The levels bought on all tracks, each track counted once.
    int TotalPurchasedLevels() const;
    /// The track's value at its current level, or the fallback without a track.
    static float Value(const UpgradeElementSO* upgrade, float fallback);
};

}  // namespace Tulvarin::TankMode
