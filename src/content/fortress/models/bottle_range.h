#pragma once

#include "engine/scene/node.h"

/// The round yard of a fort, to stand on swept ground, with stands fanned out along +z from the shooter on the node.
/// Answers with the top of each stand; the first is straight ahead, and no two lie in one direction.
std::vector<Handle<Node>> BuildBottleRange(Node& range);
