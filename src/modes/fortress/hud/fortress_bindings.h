#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

// What the round widgets need of the fortress mode and its bottle stage, which implement these.

/// The manager of the round.
class IFortressRound {
public:
    /// Unset in the other modes.
    static inline Handle<IFortressRound> Current;

    virtual ~IFortressRound() = default;

    virtual bool IsFirstGame() const = 0;
    virtual bool HasEnded() const = 0;

    virtual void StartGame() = 0;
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

/// A hero who aims.
class IAimer {
public:
    struct Target {
        Handle<Node> point;  // unset when nothing is in line
        bool canBeHit = false;
    };

    virtual ~IAimer() = default;

    virtual bool IsAiming() const = 0;
    virtual Handle<Node> AimCameraT() const = 0;
    /// What a shot fired now would fly to.
    virtual Target AimedTarget() const = 0;
};

/// The clock of the bottle stage.
class ICountdown {
public:
    static inline Handle<ICountdown> Current;

    virtual ~ICountdown() = default;

    virtual float TimeLeft() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool HasFinished() const = 0;
};
