#pragma once

#include "engine/core/event.h"

// What the round's screens and the missile button need of the fortress mode, which implements these.

/// The manager of the round.
class IFortressRound {
public:
    /// Unset in the other modes.
    static inline Handle<IFortressRound> Current;

    virtual ~IFortressRound() = default;

    virtual bool IsFirstGame() const = 0;
    virtual bool HasEnded() const = 0;

    /// Goes on with that many magazines, or as many as the hero can hold. Does nothing once the round has ended.
    virtual void Revive(int magNumber) = 0;
    virtual void Restart() = 0;
    virtual void GoToMenu() = 0;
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
class IMagazine {
public:
    Event<> MagazineChanged;

    virtual ~IMagazine() = default;

    /// The loaded one included.
    virtual int MagazineNumber() const = 0;
    virtual int MaxMagazineNumber() const = 0;
    /// No bullet and no spare magazine is left.
    virtual bool IsDry() const = 0;
    /// Never spends the loaded magazine.
    virtual bool TrySpendMagazines(int amount) = 0;
};
