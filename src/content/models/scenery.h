#pragma once

#include <span>

#include "engine/scene/node.h"

/// Something that stands between the fortresses, good from every side, with its obstacle collider.
/// It reaches at most 4 m from its node.
struct SceneryKind {
    const char* name;
    void (*build)(Node&);
};

std::span<const SceneryKind> SceneryKinds();
