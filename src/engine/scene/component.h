#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"

class Node;

/// A piece of behaviour on a node. Made by `Node::Add`; the constructor must not touch the node or the world.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Lower comes earlier among wakes, first frames, fixed steps, frames and late frames. Set it before the wake.
    int order = 0;
    /// Orders the late frames alone, where a chain of them must run in a set order whatever their other callbacks'
    /// order (an aim that poses the arms, then the rounds fired from them, then the camera that follows). Lower comes
    /// earlier; unset, `order` rules. Set it before the wake.
    std::optional<int> lateOrder;

    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// Removes this component, and not its node, at the end of the frame.
    void Destroy();
    /// Removes it before returning. Its memory lasts until the end of the frame, so it may be the caller.
    void DestroyNow();

    /// Runs the routine at once up to its first wait. It ends early when the node is deactivated or the component is
    /// destroyed, but not when the component is only disabled. On an inactive node nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the node is first active, whether or not the component is enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first fixed step, frame or late frame.
    virtual void OnFirstFrame() {}
    // These defaults take the component off the list that called them, so an override must not call them.
    virtual void OnFixedStep() { unused |= FixedStep; }
    virtual void OnFrame() { unused |= Frame; }
    virtual void OnLateFrame() { unused |= LateFrame; }
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class World;
    friend class CallbackLists;
    enum Callback : std::uint8_t { FixedStep = 1, Frame = 2, LateFrame = 4 };

    /// Wakes, enables or disables, as the node's and the component's switches now ask.
    void Synchronize();

    Node* node = nullptr;
    bool enabled = true;
    bool woken = false;
    bool waking = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    bool hasRoutines = false;
    std::uint8_t unused = 0;
    std::uint8_t listed = 0;
};
