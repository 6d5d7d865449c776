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

/// The order in which the world calls its systems, in every phase and for every notice, whichever was made first.
/// Systems of one standing are called in the order they were made. Only the order within one phase matters:
/// the notifications take the frame's input, the gyroscope reads the keys before the canvases take the pointers,
/// bodies are posed after the tweens and shakes are laid over both, and sound and touch follow the saved changes.
enum class SystemOrder {
    Storage,  // the stored preferences, told of a suspension before anything else
    Input,
    Notifications,
    Audio,
    Haptics,
    Gyroscope,
    Tweens,
    Physics,
    Shakes,
    Others,  // the canvases, navigation, animation, drawing and the game's data
};

/// A facility that lives as long as the world, such as physics, sound or the stored preferences. See `World::Service`.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Read once, when the system is made.
    virtual SystemOrder Order() const { return SystemOrder::Others; }
    virtual void OnPhase(Phase /*phase*/) {}
    /// The old scene is gone and the new one not yet built.
    virtual void OnSceneChange() {}
    /// The game lost focus, was paused or is quitting, and every component has been told.
    virtual void OnSuspend() {}
};
