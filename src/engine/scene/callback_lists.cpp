/*
 * Calls the fixed-step, frame and late-frame callbacks in order. Enabled components wait among the
 * arrivals until a run begins, which sorts them, joins them to the lists and gives them their
 * first frame. Then it walks its own list, and last it drops the entries whose component has died,
 * stopped running or shown no use for the callback.
 */
#include "engine/scene/callback_lists.h"

#include <algorithm>

#include "engine/core/log.h"

void CallbackLists::RunFirstFrames() {
    const auto orderOf = [](const Handle<Component>& component) { return component ? component->order : 0; };
    while (!arrivals.empty()) {
        // A first frame may enlist more components. They land in the emptied `arrivals` and get
        // another round, so the loop below never sees its vector grow.
        admitted.swap(arrivals);
        if (!std::ranges::is_sorted(admitted, {}, orderOf)) std::ranges::stable_sort(admitted, {}, orderOf);
        for (const auto& handle : admitted) {
            Component* component = handle.Get();
            if (!component || !component->running) continue;
            for (List* list : {&fixedSteps, &frames, &lateFrames}) Join(*list, *component);
            if (!std::exchange(component->started, true)) RunGuarded([&] { component->OnFirstFrame(); });
        }
        admitted.clear();
    }
}

void CallbackLists::Join(List& list, Component& component) {
    // A component switched off and on again between two runs is still listed, and must not be
    // called twice.
    if ((component.unused | component.listed) & list.flag) return;
    component.listed |= list.flag;
    const int order =
        list.flag == Component::LateFrame ? component.lateOrder.value_or(component.order) : component.order;
    // Equals keep their order of arrival: among 0, 0, 5 a new 0 goes in third place.
    const auto place = std::ranges::upper_bound(list.entries, order, {}, &Entry::order);
    list.entries.insert(place, {component, order});
}

void CallbackLists::Run(List& list) {
    RunFirstFrames();
    for (const Entry& entry : list.entries) {
        Component* component = entry.component.Get();
        if (component && component->running) RunGuarded([&] { (component->*list.callback)(); });
    }
    std::erase_if(list.entries, [&](const Entry& entry) {
        Component* component = entry.component.Get();
        if (!component) return true;
        if (component->running && !(component->unused & list.flag)) return false;
        // Without this, enabling the component again could not list it.
        component->listed &= ~list.flag;
        return true;
    });
}
