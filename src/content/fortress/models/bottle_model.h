#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"

inline constexpr float bottleHeight = 1.5f;  // far larger than life, to be seen across the range
inline constexpr float bottleRadius = 0.27f;
inline constexpr Color bottleGlass = Rgb(0x4fd686);

/// Children of the node, each with a mesh.
struct BottleParts {
    Handle<Node> whole;
    Handle<Node> cap;
    /// Inactive, each about its own middle. Together they make the whole.
    std::vector<Handle<Node>> shards;
};

/// A green bottle that stands on the node.
BottleParts BuildBottleModel(Node& model);
