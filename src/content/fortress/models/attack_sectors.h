#pragma once

#include "engine/scene/node.h"

/// Markings on the ground that show from where the enemy comes: an arc of 60, 120, 180 or 360 degrees about +z.
Node& AddAttackSector(Node& parent, int degrees);
