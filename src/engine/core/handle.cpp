/*
 * Hands out numbered slots and raises a slot's generation when its object expires, which unsets
 * the handles that hold the old number.
 */
#include "engine/core/handle.h"

#include <stdexcept>
#include <vector>

#include "engine/core/type_name.h"

namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations{0};  // slot 0 stands for "unset"
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    // Never destroyed, since objects with static storage may outlive any other static.
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

Tracked::Tracked() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        // Growing the vector may move its array, so the pointer that IsAlive reads is renewed.
        Lifetime::generations = slots.generations.data();
    }
    lifetime.slot = slots.free.back();
    lifetime.generation = slots.generations[lifetime.slot];
    slots.free.pop_back();
}

void Tracked::Expire() {
    // The destructor comes here again after an early call; without this check the slot would be
    // freed twice.
    if (!lifetime.IsAlive()) return;
    ++Slots().generations[lifetime.slot];
    Slots().free.push_back(lifetime.slot);
}

void ThrowUnsetHandle(const std::type_info& handleType) {
    throw std::logic_error(TypeName(handleType) + " is not set, or its target was destroyed.");
}
