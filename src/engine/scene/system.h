#pragma once

/// The moments of a frame at which systems work, in order.
enum class Phase {
    BeginFrame,  // the frame's input becomes visible
    Interface,   // pointers reach the UI
    FixedStep,   // after the components' fixed steps, any number of times a frame
    Tweens,      // after the components' frames and routines
    Navigation,
    Animation,
    Effects,   // after the components' late frames, before drawing
    EndFrame,  // after the frame's destructions
};

/// A facility that lives as long as the world, such as physics, sound or the stored preferences. See `World::Service`.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void OnPhase(Phase /*phase*/) {}
    /// The old scene is gone and the new one not yet built.
    virtual void OnSceneChange() {}
    /// The game lost focus, was paused or is quitting, and every component has been told.
    virtual void OnSuspend() {}
};
