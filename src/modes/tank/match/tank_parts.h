#pragma once

#include "engine/core/handle.h"
#include "engine/math/vector.h"
#include "engine/platform/haptics.h"

// What the match and the tank call of the parts that stand beside them: the road, the tank's feedback and wreck,
// and the widgets that are the mode's own. Each of those implements its interface below, and each caller tests for it.

namespace Tulvarin::TankMode {

class TankGameplayManager;
class TankLevelSpawner;

/// The road ahead, with its enemies, mines and scenery.
class ITankRoad {
public:
    virtual ~ITankRoad() = default;

    /// On the match's first frame, before the briefing shows.
    virtual void Initialize(TankGameplayManager& manager) = 0;
};

/// The road's surface and what stands beside it, which the road's spawner lays ahead of the tank before it spawns
/// anything, from the spawner's registry out to its `spawnAhead`.
class ITankScenery {
public:
    virtual ~ITankScenery() = default;

    /// In the spawner's `Initialize`, once a match and before the first `ExtendScenery`.
    virtual void Prepare(TankLevelSpawner& spawner) = 0;
    /// Lays the road out ahead of the tank and clears what lies far behind it.
    virtual void ExtendScenery() = 0;
};

/// What the player feels, hears and sees of the tank itself: shakes, vibrations and flashes.
class ITankFeedback {
public:
    virtual ~ITankFeedback() = default;

    virtual void Initialize(TankGameplayManager& manager) = 0;
    /// The tank took damage and lives.
    virtual void PlayHit() = 0;
    /// Without the shake only marks the tank as dead, with neither shake nor vibration.
    virtual void PlayDeath(bool shakeCamera) = 0;
    virtual void PlayCannonFire() = 0;
    virtual void PlaySmallGunFire() = 0;
    virtual void PlayCannonExplosion() = 0;
    /// A higher priority cuts a lower one that is still playing.
    virtual void PlayPattern(const HapticPattern& pattern, int priority) = 0;
};

/// The pieces of the wreck, which fly apart when the tank is destroyed.
class ITankWreck {
public:
    virtual ~ITankWreck() = default;

    /// Back at rest on the tank, ready for a run.
    virtual void ResetPieces() = 0;
    virtual void Break(Vec3 around) = 0;
    virtual void Push(Vec3 direction) = 0;
};

/// The shell counter of the HUD.
class ITankShellDisplay {
public:
    static inline Handle<ITankShellDisplay> Instance;

    virtual ~ITankShellDisplay() = default;

    virtual void Show(bool on) = 0;
    virtual void Initialize(int shells) = 0;
    /// `shells` are those left after the shot; the next one slides in over `reloadDuration` seconds.
    virtual void ShellFired(int shells, float reloadDuration) = 0;
    /// A streak reward of `amount`, which makes `shells`.
    virtual void AddMagazineFromScore(int amount, int shells) = 0;
    virtual void AddMagazineFromRevive(int amount, int shells) = 0;
    virtual void SetMagazineNumber(int shells) = 0;
};

/// The heat and health gauge.
class ITankStatusDisplay {
public:
    virtual ~ITankStatusDisplay() = default;

    virtual void Show(bool on) = 0;
};

}  // namespace Tulvarin::TankMode
