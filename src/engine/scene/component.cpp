/*
 * Turns the switches of a component and its node into callbacks, by comparing in `Synchronize`
 * what they ask for with what has already been announced.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

void Component::SetEnabled(bool on) {
    enabled = on;
    if (woken) Synchronize();
}

void Component::Destroy() {
    World::Current().doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    if (destroyed) return;
    // Set first, so that `Synchronize` stops the routines and disables the component, and a second
    // call from a callback returns early.
    destroyed = true;
    Synchronize();
    if (woken) RunGuarded([&] { OnDestroy(); });
    Expire();
    node->Release(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed || !node->IsActive()) return {};
    hasRoutines = true;
    return World::Current().routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) World::Current().routines.StopAll(*this);
}

void Component::Synchronize() {
    const auto present = [&] { return node->IsActive() && !destroyed; };
    if (present() && !woken) {
        woken = waking = true;
        RunGuarded([&] { OnWake(); });
        waking = false;
    }
    if (!present()) StopAllRoutines();
    // When `OnWake` calls `SetEnabled`, the nested call stops here and the outer one settles the
    // matter afterwards.
    if (waking || running == (present() && enabled)) return;

    // Flipped before the callback, so that a nested call compares with the new state.
    running = !running;
    if (running) World::Current().callbacks.Enlist(*this);
    RunGuarded([&] { running ? OnEnable() : OnDisable(); });
}
