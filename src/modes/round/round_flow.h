#pragma once

/// The course of a round as its shared screens see it: the pause menu, the out-of-ammo offer and the results call
/// only this, and each mode implements it.
class IRoundFlow {
public:
    virtual ~IRoundFlow() = default;

    /// Not in the briefing, paused, on an offer or over.
    virtual bool IsPlaying() const = 0;
    /// The round has been won or lost; nothing revives it.
    virtual bool HasEnded() const = 0;
    /// The round's first game leads from the results back to the menu, whatever button is pressed.
    virtual bool IsFirstGame() const { return false; }

    /// Asks the round to pause or go on. False when the round leaves that to the pause menu alone; otherwise the
    /// round freezes itself and opens or closes the menu.
    virtual bool RequestPause(bool /*on*/) { return false; }
    /// Asks the round to close its out-of-ammo offer and go on empty-handed. False when the round leaves that to the
    /// offer alone; otherwise the round closes the offer itself.
    virtual bool DeclineOffer() { return false; }
    /// Goes on with `count` magazines or shells, or as many as the hero can hold. A round with no offer has none.
    virtual void Revive(int /*count*/) {}
    virtual void Restart() = 0;
    /// Leaves for the menu.
    virtual void Exit() = 0;
};
