#pragma once

#include "engine/core/handle.h"
#include "modes/round/round_ammunition.h"
#include "modes/round/round_flow.h"

// What the round's screens and the missile button need of the fortress mode, which implements these.

/// The manager of the round.
class IFortressRound : public IRoundFlow {
public:
    /// Unset in the other modes.
    static inline Handle<IFortressRound> Current;

    /// Goes on with that many magazines, or as many as the hero can hold. Does nothing once the round has ended.
    void Revive(int magNumber) override = 0;
    virtual void GoToMenu() = 0;

    void Exit() final { GoToMenu(); }
};

/// The keeper of the score.
class IShotStreak {
public:
    /// Unset in the other modes.
    static inline Handle<IShotStreak> Current;

    virtual ~IShotStreak() = default;

    virtual void BadShot(bool countForAccuracy) = 0;
};

/// The hero's ammunition.
class IMagazine : public IRoundAmmunition {
public:
    /// The loaded one included.
    virtual int MagazineNumber() const = 0;
    virtual int MaxMagazineNumber() const = 0;
    /// Never spends the loaded magazine.
    virtual bool TrySpendMagazines(int amount) = 0;

    int Spare() const final { return std::max(MagazineNumber(), 1) - 1; }
    int FullLoad() const final { return MaxMagazineNumber(); }
    bool Pay(int cost) final { return TrySpendMagazines(cost); }
};
