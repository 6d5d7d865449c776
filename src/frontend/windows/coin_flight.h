#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/ui_rect.h"

class IntSO;
class ParticleUITextUpdater;

/// Coins flying between a balance's counter and whatever earned or cost them. The balance itself has already changed.
struct CoinFlight {
    Sprite icon;
    Handle<ParticleUITextUpdater> counter;
    int count = 0;
    float duration = 0;        // seconds
    bool spawnAtStart = true;  // off: earned coins appear in the middle of the screen

    /// The scene has all that a flight to or from `otherEnd` needs.
    bool IsPossible(Handle<UIRect> otherEnd) const;

    /// The counter counts `amount` up as the coins land, and ends on the balance even if that changes meanwhile.
    void Earn(UIRect& source, const IntSO& balance, int amount) const;
    /// The counter is left alone. `landed` is skipped if `owner` has gone by then.
    void Spend(UIRect& destination, int oldBalance, int newBalance, bool unscaled, const Tracked& owner,
               std::function<void()> landed) const;
};
