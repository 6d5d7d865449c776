#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/node.h"

class Crowd;

/// The ground on which agents can walk, baked from the scene's colliders. A scene has at most one.
class NavGraph final : public Component {
public:
    static inline Handle<NavGraph> Instance;

    Bounds bounds = Bounds::Around({}, {100, 10, 100});  // in the world
    LayerMask groundLayers = LayerMask::All();           // walked on, each collider as the box round it
    LayerMask obstacleLayers;                            // walked around, triggers too
    float cellSize = 0.3f;
    float agentRadius = 0.4f;  // the clearance kept from obstacles and edges
    float agentHeight = 2;
    float maxClimb = 0.3f;
    float maxSlope = 40;   // degrees
    int tilesPerStep = 2;  // a tile is 64 cells square and takes about a millisecond
    int maxAgents = 256;

    NavGraph();
    ~NavGraph() override;

    /// Bakes the colliders that are enabled now, one step a frame: `co_await graph->Scan()`. Until it has ended, agents
    /// keep to the graph of the scan before, or wait.
    Routine Scan();
    bool IsScanned() const { return crowd != nullptr; }

    /// The closest walkable point; none before the first scan, or when there is none within several metres.
    std::optional<Vec3> NearestWalkable(Vec3 point) const;
    /// Whether one can walk from the walkable point nearest to the first to that nearest to the second.
    bool Connects(Vec3 from, Vec3 to) const;

protected:
    void OnWake() override { Instance = this; }

private:
    friend class Navigation;

    std::unique_ptr<Crowd> crowd;
};
