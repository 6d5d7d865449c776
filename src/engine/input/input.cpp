/*
 * Turns the events queued between frames into state that stays fixed for a frame. At BeginFrame
 * the marks of the last frame are cleared, then the queues are taken in order and emptied. Taking
 * an event compares it with what is down and drops it if the two do not fit.
 */
#include "engine/input/input.h"

#include <utility>

void Input::ReleaseAll() {
    // Releases for all that is down or about to be. `Take` drops those that turn out to be too many.
    const std::vector<PointerEvent> waiting = queuedPointers;
    const auto cancel = [&](int id) { Push({.kind = PointerEvent::Kind::Up, .id = id, .canceled = true}); };
    for (const Pointer& pointer : pointers) cancel(pointer.id);
    // Runs over the copy, since each cancel appends to the queue and may move its elements.
    for (const PointerEvent& event : waiting) cancel(event.id);
    for (int key = 0; key < keyCount; ++key) Push(static_cast<Key>(key), false);
    queuedTurningDrag = {};
}

bool Input::IsAnythingHeld() const {
    return held.any() || !std::ranges::all_of(pointers, &Pointer::releasedThisFrame);
}

void Input::OnPhase(Phase phase) {
    if (phase != Phase::BeginFrame) return;
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.releasedThisFrame; });
    for (Pointer& pointer : pointers) pointer.pressedThisFrame = false;
    pointerEvents.clear();
    pressed.reset();
    released.reset();

    for (const PointerEvent& event : queuedPointers) Take(event);
    for (KeyEvent event : queuedKeys) Take(event);
    queuedPointers.clear();
    queuedKeys.clear();
    turningDrag = std::exchange(queuedTurningDrag, {});
}

void Input::Take(const PointerEvent& event) {
    // An entry already released is passed over, so an id that goes up and down again within a
    // frame gets a second entry.
    const auto pointer = std::ranges::find_if(
        pointers, [&](const Pointer& candidate) { return candidate.id == event.id && !candidate.releasedThisFrame; });
    const bool isDown = pointer != pointers.end();
    // A Down needs a finger that is not down yet; a Move or Up needs one that is.
    if (isDown == (event.kind == PointerEvent::Kind::Down)) return;

    PointerEvent& taken = pointerEvents.emplace_back(event);
    if (!isDown) {
        pointers.push_back({event.id, event.position, event.position, /*pressedThisFrame=*/true});
        return;
    }
    // The cancels of ReleaseAll carry no position, so the last known one stands.
    if (event.canceled) taken.position = pointer->position;
    pointer->position = taken.position;
    pointer->releasedThisFrame = event.kind == PointerEvent::Kind::Up;
    pointer->canceled = event.canceled;
}

void Input::Take(KeyEvent event) {
    const int key = static_cast<int>(event.key);
    // Comparing with the held state drops repeated presses, and releases of keys that are up.
    if (key < 0 || key >= keyCount || held[key] == event.down) return;
    held[key] = event.down;
    (event.down ? pressed : released)[key] = true;
}
