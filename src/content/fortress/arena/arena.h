#pragma once

#include "engine/navigation/nav_graph.h"
#include "modes/fortress/create_effective_objects.h"

/// What a round's manager needs of the arena. The rest of it is found by its `Instance`.
struct Arena {
    Handle<NavGraph> navGraph;
    Handle<CreateEffectiveObjects> effectiveObjects;
};

/// The battlefield of the fortress mode, round the world's origin: all but the hero, his camera and the interface.
Arena AddArena(Node& scene);

/// The enemies, fortresses, scenery, barrels and animals.
void RegisterArenaTemplates(PrefabsSO& prefabs);
