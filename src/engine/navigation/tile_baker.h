#pragma once

#include <DetourNavMesh.h>
#include <Recast.h>

#include "engine/navigation/nav_graph.h"
#include "engine/physics/solid.h"

/// Turns the colliders that were enabled when it was made into a navigation mesh, tile by tile. Private to this folder.
class TileBaker {
public:
    explicit TileBaker(const NavGraph& graph);

    bool IsDone() const { return nextTile >= columns * rows; }
    void BakeNextTile();
    std::unique_ptr<dtNavMesh> TakeMesh() { return std::move(mesh); }

private:
    int Cells(float metres) const { return CeilToInt(metres / graph.cellSize); }
    int BorderCells() const { return Cells(graph.agentRadius) + 3; }

    void AddGround(const Solid& solid);
    void FindFloor(const Bounds& area, rcCompactHeightfield& floor);
    void CutOut(const Solid& obstacle, rcCompactHeightfield& floor) const;
    void AddTile(int column, int row, rcPolyMesh& polygons, const rcPolyMeshDetail& detail);

    const NavGraph& graph;
    rcContext context{/*state=*/false};
    std::vector<Vec3> groundTriangles;  // three corners each
    std::vector<unsigned char> groundAreas;
    std::vector<Solid> obstacles;
    int columns = 0;
    int rows = 0;
    int nextTile = 0;
    std::unique_ptr<dtNavMesh> mesh = std::make_unique<dtNavMesh>();
};
