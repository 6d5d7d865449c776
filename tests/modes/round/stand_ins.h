/*
 * Replaces the round modes with scripted components whose state a test sets directly and whose
 * commands end up as text in a shared ModeCalls list. Commands and payments go through Note, which
 * appends a line and answers with the payment verdict, so one flag decides whether purchases
 * succeed. AddStandIn builds a mode on a new node of the current world and hands it the list. That
 * must happen before a command reaches the mode, because Note writes through the pointer.
 */
#pragma once

#include <fmt/core.h>

#include "engine/scene/world.h"
#include "modes/round/fortress_bindings.h"
#include "modes/round/mode_bindings.h"

/// What the widgets have asked of the modes, in order.
using ModeCalls = std::vector<std::string>;

struct StandInMode : Component {
    ModeCalls* calls = nullptr;
    bool refusesPayment = false;

    // A refused payment is still recorded, so a test can tell a refused attempt from no attempt.
    // Commands that aren't payments drop the result.
    bool Note(std::string call) const {
        calls->push_back(std::move(call));
        return !refusesPayment;
    }
};

struct StandInFortress final : StandInMode, IFortressRound, IShotStreak, IMagazine {
    int magazines = 7;
    bool dry = false;
    bool firstGame = false;
    bool ended = false;

    bool IsFirstGame() const override { return firstGame; }
    bool IsPlaying() const override { return !ended; }
    bool HasEnded() const override { return ended; }
    void Restart() override { Note("fortress restart"); }
    void GoToMenu() override { Note("fortress menu"); }
    void BadShot(bool countForAccuracy) override { Note(countForAccuracy ? "miss" : "streak broken"); }
    int MagazineNumber() const override { return magazines; }
    int MaxMagazineNumber() const override { return 20; }
    bool IsDry() const override { return dry; }

    void Revive(int magNumber) override {
        Note(fmt::format("revive {}", magNumber));
        dry = false;
    }

    bool TrySpendMagazines(int amount) override {
        // Refusal leaves the count alone and raises nothing. On success the subtraction comes
        // first, so listeners that read MagazineNumber see the new count: paying 2 of 7 shows 5.
        if (!Note(fmt::format("fortress pays {}", amount))) return false;
        magazines -= amount;
        AmmunitionChanged.Raise();
        return true;
    }

    // Waking makes this the current round and streak; a second fortress would take over both.
    void OnWake() override {
        IFortressRound::Current = this;
        IShotStreak::Current = this;
    }
};

struct StandInTank final : StandInMode, ITankMatch, ITankWeapons {
    int shells = 9;
    bool playing = true;

    bool IsPlaying() const override { return playing; }
    bool HasEnded() const override { return false; }
    void Restart() override { Note("tank restart"); }
    void Revive(int count) override { Note(fmt::format("tank revive {}", count)); }
    void Exit() override { Note("tank exit"); }
    int Shells() const override { return shells; }
    int MaxShells() const override { return 20; }
    // The payment is only logged: shells stays at 9 even when the answer is yes.
    bool TrySpendMissileShells(int amount) override { return Note(fmt::format("tank pays {}", amount)); }
    void OnWake() override { Current = this; }
};

struct StandInZombieRun final : StandInMode, IZombieRun {
    // Phases other than Street and End count as neither playing nor ended.
    Phase phase = Phase::Street;

    Phase State() const override { return phase; }
    bool IsPlaying() const override { return phase == Phase::Street; }
    bool HasEnded() const override { return phase == Phase::End; }
    bool CanAct() const override { return true; }
    int Reserves() const override { return 11; }
    const Node& Track() const override { return GetNode(); }
    bool SpendMissile(int cost) override { return Note(fmt::format("zombie pays {}", cost)); }
    // Rounding keeps the logged text free of float digits.
    void MissileImpact(Vec3 point) override { Note(fmt::format("zombie impact at height {}", RoundToInt(point.y))); }
    void Pause(bool on) override { Note(on ? "zombie pause" : "zombie resume"); }
    void Leave(bool replay) override { Note(replay ? "zombie replay" : "zombie exit"); }
};

struct StandInFootball final : StandInMode, IFootballMatch {
    // Exactly the price of one missile. SpendMissile doesn't lower it.
    int coins = 500;

    int Coins() const override { return coins; }
    bool IsPlaying() const override { return true; }
    bool HasEnded() const override { return false; }
    int MissilePrice() const override { return 500; }
    bool SpendMissile() override { return Note("football pays"); }
    void MissileImpact(Vec3) override { Note("football impact"); }
    void Replay() override { Note("football replay"); }
    void Exit() override { Note("football exit"); }
};

// Mode can't be deduced, so callers name it. The mode keeps the address of the list, which must
// therefore outlive it.
template <class Mode>
Mode& AddStandIn(ModeCalls& calls) {
    return World::Current().CreateNode("Mode").Add<Mode>([&](Mode& mode) { mode.calls = &calls; });
}
