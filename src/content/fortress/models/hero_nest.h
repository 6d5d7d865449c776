#pragma once

#include "engine/scene/node.h"

/// A rug in a low ring of sandbags, 3 m in radius, with a lantern. The hero stands on the node. It has no collider.
void BuildHeroNest(Node& nest);
