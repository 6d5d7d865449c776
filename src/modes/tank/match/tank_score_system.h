#pragma once

#include <optional>

#include "engine/platform/haptics.h"
#include "foundation/audio/sound_setting.h"
#include "frontend/tasks/task_type_so.h"
#include "modes/tank/match/tank_types.h"

class BoolSO;
class IntSO;

namespace Tulvarin::TankMode {

class TankGameplayManager;
struct TankProgressSO;

/// Keeps the score of a run. A kill pays its points times the multiplier. Cannon shells whose blast catches a living
/// enemy are hits: each hit in a row lights one of five rings, and every fifth raises the multiplier and pays five
/// shells. A miss, or damage from an attack or a mine, loses the streak and the multiplier.
class TankScoreSystem final : public Component {
public:
    static constexpr int ringsPerMultiplier = 5;
    static constexpr int shellsPerFullRing = 5;

    const TankProgressSO* progress = nullptr;  // optional
    const BoolSO* isVibrate = nullptr;
    std::optional<SoundSetting> addCircleXSound;  // the multiplier rises
    std::optional<SoundSetting> subCircleXSound;  // it is lost
    HapticPattern addCircleXVibratePattern;
    HapticPattern subCircleXVibratePattern;

    int Multiplier() const { return multiplier; }
    int Ring() const { return ring; }
    int Score() const { return score; }
    int Kills() const { return kills; }
    /// Soldiers and bazooka troops.
    int SoldierKills() const { return soldierKills; }
    /// Enemy tanks; fortresses count among `Kills` only.
    int TankKills() const { return tankKills; }
    int CannonShots() const { return cannonShots; }
    int CannonHits() const { return cannonHits; }
    int BestStreak() const { return bestStreak; }

    /// Zeroes the run, and the score HUD with it.
    void Initialize(TankGameplayManager& manager);
    void CannonFired() { ++cannonShots; }
    /// Only while playing.
    void CannonHit();
    /// Also outside play. Silent when there was nothing to lose.
    void ResetStreak();
    /// Only while playing. Negative points score nothing, but the kill counts.
    void EnemyKilled(int points, float distance, TankEnemyKind kind);
    /// Raises the records that the run beat and reports its end to the daily tasks.
    void SaveResults() const;
    /// Raises a record, if it is set, to a higher value.
    static void SetHigher(IntSO* record, int value);

private:
    bool IsPlaying() const;
    void Report(const TaskTags& tags, int amount) const;
    void RaiseMultiplier();
    void ShowMultiplier() const;

    Handle<TankGameplayManager> game;
    int multiplier = 1;
    int ring = 0;
    int score = 0;
    int kills = 0;
    int soldierKills = 0;
    int tankKills = 0;
    int cannonShots = 0;
    int cannonHits = 0;
    int bestStreak = 0;
    int streak = 0;
    float killDistance = 0;  // metres, summed over the kills
};

}  // namespace Tulvarin::TankMode
