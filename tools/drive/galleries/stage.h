#pragma once

#include <vector>

#include "engine/scene/node.h"

class Atmosphere;
struct HeroView;

struct StageView {
    Vec3 eye;
    Vec3 target;
    float fieldOfView = 56;  // degrees, vertical

    /// What the player sees while the hero faces +z.
    static StageView Behind(const HeroView& hero);
};

struct StagePage {
    StageView view;
    Template build = [](Node&) {};  // what stands on the stage only while this page shows
};

/// The camera and the light of a gallery. Space turns the page, F1 to F4 choose the time of day, and 0, 1 and 2 the
/// graphics tier.
void AddStage(Node& scene, std::vector<StagePage> pages);

/// A clear desert day whose air thickens with distance by `fogDensity` a metre, for the galleries of the later modes.
Atmosphere& AddDesertHaze(Node& node, float fogDensity);
