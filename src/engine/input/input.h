#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "engine/input/key.h"
#include "engine/math/vector.h"
#include "engine/scene/system.h"

/// A finger, or the mouse, touching, moving on or leaving the screen.
struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Down;
    int id = 0;
    Vec2 position;          // screen units
    bool canceled = false;  // an `Up` that the player did not make: the game lost focus
};

/// A finger that is on the screen, or left it this frame.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool canceled = false;  // released by the game rather than the player, as when it lost focus
};

/// The player's fingers and keys. What is pushed in between two frames shows, unchanging, throughout the next.
class Input final : public System {
public:
    /// Events that make no sense, such as a move of a finger that is not down, are dropped.
    void Push(const PointerEvent& event) { queuedPointers.push_back(event); }
    void Push(Key key, bool down) { queuedKeys.push_back({key, down}); }
    /// The mouse's travel while its right button is held, in screen units. The left button is a finger.
    void PushTurningDrag(Vec2 travel) { queuedTurningDrag += travel; }
    /// Lets go of every finger and key.
    void ReleaseAll();

    /// In the order they happened.
    std::span<const PointerEvent> PointerEvents() const { return pointerEvents; }
    /// In the order they came down. A press and release within one frame shows with both flags set.
    std::span<const Pointer> Pointers() const { return pointers; }

    bool IsHeld(Key key) const { return held[static_cast<int>(key)]; }
    bool WasPressed(Key key) const { return pressed[static_cast<int>(key)]; }
    bool WasReleased(Key key) const { return released[static_cast<int>(key)]; }
    /// All the travel of the right button's drag since the last frame.
    Vec2 TurningDrag() const { return turningDrag; }
    /// Any key, button or finger.
    bool IsAnythingHeld() const;

    SystemOrder Order() const override { return SystemOrder::Input; }
    void OnPhase(Phase phase) override;

private:
    struct KeyEvent {
        Key key;
        bool down;
    };

    void Take(const PointerEvent& event);
    void Take(KeyEvent event);

    std::vector<PointerEvent> queuedPointers;
    std::vector<KeyEvent> queuedKeys;
    std::vector<PointerEvent> pointerEvents;
    std::vector<Pointer> pointers;
    std::bitset<keyCount> held;
    std::bitset<keyCount> pressed;
    std::bitset<keyCount> released;
    Vec2 queuedTurningDrag;
    Vec2 turningDrag;
};
