#pragma once

#include "engine/scene/node.h"

enum class TimeOfDay { Morning, Noon, Sunset, Moonlit };

/// A child with the sun, the sky and the fog of that hour.
Node& AddLightRig(Node& parent, TimeOfDay time);
/// One for each time of day, in their order. Only the first is active.
std::vector<Handle<Node>> AddLightRigs(Node& parent);
