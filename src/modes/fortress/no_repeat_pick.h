#pragma once

#include "engine/scene/world.h"

/// An entry at random, but not the one at `lastIndex` unless it is the only one. None from an empty list.
template <class T>
Handle<T> PickWithoutRepeat(const std::vector<Handle<T>>& list, int& lastIndex) {
    if (list.size() < 2) return list.empty() ? nullptr : list.front();
    const int drawn = Rng().Index(list.size());
    lastIndex = drawn == lastIndex ? (drawn + 1) % static_cast<int>(list.size()) : drawn;
    return list[lastIndex];
}
