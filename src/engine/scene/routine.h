#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

class Component;
class RunningRoutine;

/// A coroutine that plays out over frames; see `Component::StartRoutine`. It may await the waits below, a tween, a
/// `RoutineHandle` or another `Routine`, which then runs as a part of it.
///
/// Its arguments outlive the call that started it, so take them by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) {
        frame.promise().running = caller.promise().running;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { NextFrame, ScaledTime, RealTime, EndOfFrame, Condition };

    Kind kind = Kind::NextFrame;
    double deadline = 0;
    std::function<bool()> condition;

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

Wait NextFrame();
/// Scaled time. Like `RealSeconds`, it lasts at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Until this frame has been drawn.
Wait EndOfFrame();
/// Asked at once, and then once a frame.
Wait Until(std::function<bool()> condition);

/// Refers to a started routine. Safe to use when empty, and after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return static_cast<bool>(running); }
    /// A routine that stops itself goes on to its next wait, and no further.
    void Stop() const;

    Wait operator co_await() const {
        return Until([*this] { return !IsRunning(); });
    }

private:
    friend class RoutineScheduler;
    Handle<RunningRoutine> running;
};

/// Keeps the world's routines and resumes those whose wait is over, in the order they started.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void ResumeDue(bool endOfFrame);
    /// Frees the routines that have ended.
    void Sweep();

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};
