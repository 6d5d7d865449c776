#pragma once

#include "engine/scene/node.h"
#include "modes/round/round_ammunition.h"
#include "modes/round/round_flow.h"

// What the round's screens and the missile button need of the tank, zombie and football modes, which implement these.
// Each maps its own calls onto the round's ammunition and flow once, here, so that the widgets know no mode.

class ITankMatch : public IRoundFlow {
public:
    /// Unset in the other modes.
    static inline Handle<ITankMatch> Current;
};

class ITankWeapons : public IRoundAmmunition {
public:
    virtual int Shells() const = 0;
    virtual int MaxShells() const = 0;
    /// Never spends the last shell.
    virtual bool TrySpendMissileShells(int amount) = 0;

    int Spare() const final { return std::max(Shells(), 1) - 1; }
    int FullLoad() const final { return MaxShells(); }
    bool IsDry() const final { return Shells() <= 0; }
    bool Pay(int cost) final { return TrySpendMissileShells(cost); }
    /// The match is read afresh every frame and on each press.
    bool CanStrike() const final { return ITankMatch::Current && ITankMatch::Current->IsPlaying(); }
    bool IsPolled() const final { return true; }
    bool StrikeBreaksStreak() const final { return false; }
};

class IZombieRun : public IRoundAmmunition, public IRoundFlow {
public:
    enum class Phase { Briefing, Street, Crossroads, Turning, End };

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

    int Spare() const final { return Reserves(); }
    bool CanStrike() const final { return CanAct() && State() == Phase::Street; }
    std::optional<float> AimHeight() const final { return Track().Position().y; }
    bool Pay(int cost) final { return SpendMissile(cost); }
    void StrikeLanded(Vec3 point) final { MissileImpact(point); }

    bool RequestPause(bool on) final {
        Pause(on);
        return true;
    }
    void Restart() final { Leave(/*replay=*/true); }
    void Exit() final { Leave(/*replay=*/false); }
};

class IFootballMatch : public IRoundAmmunition, public IRoundFlow {
public:
    virtual int Coins() const = 0;
    virtual int MissilePrice() const = 0;

    virtual bool SpendMissile() = 0;
    virtual void MissileImpact(Vec3 point) = 0;
    virtual void Replay() = 0;

    int Spare() const final { return Coins(); }
    int MissileCost(int /*minimum*/) const final { return MissilePrice(); }
    bool PaysInCoins() const final { return true; }
    bool Pay(int /*cost*/) final { return SpendMissile(); }
    void StrikeLanded(Vec3 point) final { MissileImpact(point); }

    void Restart() final { Replay(); }
};
