#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

/// The stored prefix of the counters that show a scene's variants in turn. The tank mode named it first; the other
/// modes share it, and their counters stay apart by the scene's path.
inline constexpr std::string_view environmentKeyPrefix = "TankEnvironment.";

/// The stored key of one kind of variant ("Lights", "Weathers") in the scene now loaded.
std::string EnvironmentVariantKey(std::string_view category);

/// Shows one variant of a list, such as a scene's light rigs or its weathers, and hides the others. With `random` it is
/// drawn from the shared generator; without, the variants take turns from one play to the next, counted under
/// `EnvironmentVariantKey(category)` and saved at once. An object listed twice counts once. Returns the chosen
/// object's first place in `objects`, or -1 when none is set, which hides nothing and stores nothing.
int SelectEnvironmentVariant(std::span<const Handle<Node>> objects, bool random, std::string_view category);

/// The children of a parent of variants, in their order, for filling a list of them; none without a parent.
std::vector<Handle<Node>> ChildVariants(const Handle<Node>& root);
