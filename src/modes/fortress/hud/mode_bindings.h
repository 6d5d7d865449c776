#pragma once

#include "engine/scene/node.h"

// What the round's screens and the missile button need of the tank, zombie and football modes, which implement these.

class ITankMatch {
public:
    /// Unset in the other modes.
    static inline Handle<ITankMatch> Current;

    virtual ~ITankMatch() = default;

    /// Not in the briefing, paused, out of shells or over.
    virtual bool IsPlaying() const = 0;
};

class ITankWeapons {
public:
    virtual ~ITankWeapons() = default;

    virtual int Shells() const = 0;
    /// Never spends the last shell.
    virtual bool TrySpendMissileShells(int amount) = 0;
};

class IZombieRun {
public:
    enum class Phase { Briefing, Street, Crossroads, Turning, End };

    virtual ~IZombieRun() = default;

    virtual Phase State() const = 0;
    /// Not paused, and no shot, slash or reload is under way.
    virtual bool CanAct() const = 0;
    /// Magazines beyond the loaded one.
    virtual int Reserves() const = 0;
    /// Missiles are aimed on the level plane through this node.
    virtual const Node& Track() const = 0;

    virtual bool SpendMissile(int cost) = 0;
    virtual void MissileImpact(Vec3 point) = 0;
    /// The run opens or closes the pause menu itself, if its phase allows it.
    virtual void Pause(bool on) = 0;
    virtual void Leave(bool replay) = 0;
};

class IFootballMatch {
public:
    virtual ~IFootballMatch() = default;

    virtual int Coins() const = 0;
    virtual int MissilePrice() const = 0;

    virtual bool SpendMissile() = 0;
    virtual void MissileImpact(Vec3 point) = 0;
    virtual void Replay() = 0;
    virtual void Exit() = 0;
};
