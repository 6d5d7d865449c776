/*
 * Runs coroutines on behalf of components. `Start` takes a new one to its first wait, where
 * `await_suspend` records the innermost frame and what it waits for; `ResumeDue` later resumes
 * that frame once the wait is over. Stopping a routine only ends its lifetime, and its frames stay
 * until `Sweep` erases them, so `Sweep` must not be called from inside a routine or during
 * `ResumeDue`.
 */
#include "engine/scene/routine.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

class RunningRoutine : public Tracked {
public:
    RunningRoutine(const Component& owner, Routine routine)
        : owner(&owner), root(std::move(routine)), innermost(root.frame) {
        // `await_suspend` finds its way back through this pointer. It stays valid because the
        // scheduler holds each object by `unique_ptr`, whatever the vector does.
        root.frame.promise().running = this;
    }

    bool BelongsTo(const Component& component) const { return owner == &component; }
    bool HasEnded() const { return !GetLifetime().IsAlive(); }
    void End() { Expire(); }

    void Suspend(Routine::Frame frame, Wait until) {
        innermost = frame;
        wait = std::move(until);
        waitingSince = Time().Frame();
    }

    void Resume() {
        innermost.resume();
        if (!root.frame.done()) return;
        End();
        RunGuarded([&] { root.await_resume(); });
    }

    bool IsDue(bool endOfFrame) {
        if (HasEnded() || endOfFrame != (wait.kind == Wait::Kind::EndOfFrame)) return false;
        if (endOfFrame) return true;
        // A wait begun in this frame is not over in it, so even `Seconds(0)` lasts until the next.
        if (waitingSince == Time().Frame()) return false;

        // Sixty frames of a sixtieth must count as a whole second.
        constexpr double slack = 1e-6;
        switch (wait.kind) {
            case Wait::Kind::ScaledTime: return Time().Now() + slack >= wait.deadline;
            case Wait::Kind::RealTime: return Time().RealNow() + slack >= wait.deadline;
            case Wait::Kind::Condition: return ConditionHolds();
            default: return true;
        }
    }

private:
    bool ConditionHolds() {
        bool holds = false;
        if (!RunGuarded([&] { holds = wait.condition(); })) End();
        // The condition may itself have stopped the routine, so that is checked after the call.
        return holds && !HasEnded();
    }

    const Component* owner;
    Routine root;
    Routine::Frame innermost;
    Wait wait;
    std::int64_t waitingSince = 0;
};

// Returning false carries on without a pause, so a condition that already holds costs no frame.
bool Wait::await_suspend(Routine::Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    // A routine that has been stopped must halt even at a wait that is already over, or a loop of those never would.
    if (kind == Kind::Condition && !running.HasEnded() && condition()) return false;
    running.Suspend(frame, std::move(*this));
    return true;
}

Wait NextFrame() {
    return {};
}

Wait Seconds(float seconds) {
    // The deadline is in game time and fixed by this call: at a scale of 0.5, one second takes two
    // real ones, and at 0 it does not come nearer.
    return {.kind = Wait::Kind::ScaledTime, .deadline = Time().Now() + seconds};
}

Wait RealSeconds(float seconds) {
    return {.kind = Wait::Kind::RealTime, .deadline = Time().RealNow() + seconds};
}

Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}

Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

void RoutineHandle::Stop() const {
    if (running) running->End();
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    RoutineHandle handle;
    handle.running = running;
    running.Resume();
    return handle;
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Only marks them, as the call may come from one of these routines or from within `ResumeDue`.
    for (auto& routine : routines) {
        if (routine->BelongsTo(owner)) routine->End();
    }
}

void RoutineScheduler::ResumeDue(bool endOfFrame) {
    // A resumed routine may start others and make the vector grow, hence the index. The count is
    // taken beforehand because new ones have already run to their first wait.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->IsDue(endOfFrame)) routines[i]->Resume();
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(routines, [](const auto& routine) { return routine->HasEnded(); });
}
