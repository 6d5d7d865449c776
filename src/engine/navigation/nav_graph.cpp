/*
 * Bakes the ground over several frames and swaps in a new crowd only at the end, so the queries
 * keep answering from the old one meanwhile and find nothing before the first scan has ended.
 */
#include "engine/navigation/nav_graph.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/tile_baker.h"

NavGraph::NavGraph() = default;
NavGraph::~NavGraph() = default;

Routine NavGraph::Scan() {
    const Handle<NavGraph> self = this;  // the routine may be another component's, and outlive this one
    TileBaker baker(*this);
    for (int baked = 0; !baker.IsDone(); ++baked) {
        if (baked > 0 && baked % std::max(1, tilesPerStep) == 0) co_await NextFrame();
        // The baker holds a plain reference to this graph, so it must not bake after a wait in
        // which the graph died.
        if (!self) co_return;
        baker.BakeNextTile();
    }
    crowd = std::make_unique<Crowd>(baker.TakeMesh(), maxAgents, agentRadius);
}

std::optional<Vec3> NavGraph::NearestWalkable(Vec3 point) const {
    const auto spot = crowd ? crowd->FindSpot(point) : std::nullopt;
    return spot ? std::optional(spot->position) : std::nullopt;
}

bool NavGraph::Connects(Vec3 from, Vec3 to) const {
    return crowd && crowd->Connects(from, to);
}
