#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/event.h"
#include "engine/math/vector.h"

/// What a round's extras are paid with: spare magazines, shells or coins. Each mode implements it, and the round's
/// widgets (the missile button, the out-of-ammo offer) use nothing else of the mode's ammunition.
class IRoundAmmunition {
public:
    /// Raised by a mode that wants the widgets to refresh at once rather than at their next look.
    Event<> AmmunitionChanged;

    virtual ~IRoundAmmunition() = default;

    /// What there is to pay with, the loaded magazine or shell not counted.
    virtual int Spare() const = 0;
    /// As much as the hero can carry: what a full load bought on the offer holds.
    virtual int FullLoad() const { return Spare(); }
    /// Nothing is loaded and nothing is spare.
    virtual bool IsDry() const { return Spare() <= 0; }
    /// The missile's price: half of what is spare, but at least `minimum` and 1.
    virtual int MissileCost(int minimum) const { return std::max({1, minimum, Spare() / 2}); }
    /// A price in coins is shown bare and does not widen the blast; one in ammunition reads "x3".
    virtual bool PaysInCoins() const { return false; }
    /// Whether a strike may be aimed now.
    virtual bool CanStrike() const { return true; }
    /// Whether the missile button must look again every frame, since nothing tells it of a change.
    virtual bool IsPolled() const { return false; }
    /// Whether a strike counts as a shot that missed, and so breaks the hit streak.
    virtual bool StrikeBreaksStreak() const { return true; }
    /// Where a strike is aimed on a flat plane at this height instead of on the ground under the finger.
    virtual std::optional<float> AimHeight() const { return std::nullopt; }

    /// Takes `cost` if it can; never the loaded magazine or shell.
    virtual bool Pay(int cost) = 0;
    /// Told where each strike lands, after its blast.
    virtual void StrikeLanded(Vec3 /*point*/) {}
};
