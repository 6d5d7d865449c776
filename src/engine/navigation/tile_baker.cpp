/*
 * Bakes a navigation mesh with Recast and Detour. The constructor takes a copy of the scene's
 * solids, ground as triangles and obstacles as shapes, and sizes a grid of tiles over the graph's
 * bounds. Each call of BakeNextTile then finds the floor of one tile, cuts the obstacles out of
 * it, outlines what is left and adds it to the mesh. A step that fails throws, which ends the
 * bake.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourNavMeshBuilder.h>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace {

constexpr int tileCells = 64;
constexpr float cellHeight = 0.05f;
constexpr int maxPolygonsInTile = 1024;
constexpr int smallestIsland = 32;    // cells
constexpr float outlineError = 1.0f;  // cells
constexpr float heightSampling = 8;   // cells
constexpr unsigned short walkableFlag = 1;

// Rounds up, so 0.32 m becomes 7 steps of 0.05 m and not 6.
int HeightCells(float metres) {
    return CeilToInt(metres / cellHeight);
}

void Check(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(fmt::format("The navigation graph could not {}.", step));
}

}  // namespace

TileBaker::TileBaker(const NavGraph& graph) : graph(graph) {
    const Physics& physics = Service<Physics>();
    for (const auto& collider : physics.Colliders(graph.groundLayers)) AddGround(collider->GetSolid());
    for (const auto& collider : physics.Colliders({graph.obstacleLayers, /*triggers=*/true})) {
        obstacles.push_back(collider->GetSolid());
    }

    // With cells of 0.3 m a tile is 19.2 m wide, so a side of 100 m takes 6 tiles, the last
    // reaching past the bounds.
    const float tileSize = tileCells * graph.cellSize;
    Check(tileSize > 0 && !graph.bounds.IsEmpty(), "be baked with no size");
    columns = std::max(1, CeilToInt(graph.bounds.Size().x / tileSize));
    rows = std::max(1, CeilToInt(graph.bounds.Size().z / tileSize));

    dtNavMeshParams params{};
    rcVcopy(params.orig, &graph.bounds.min.x);
    params.tileWidth = params.tileHeight = tileSize;
    // Detour packs tile and polygon numbers into one reference, so more of the one leave less room
    // for the other, and init can refuse a large area with small cells.
    params.maxTiles = columns * rows;
    params.maxPolys = maxPolygonsInTile;
    Check(dtStatusSucceed(mesh->init(&params)), "hold so many tiles");
}

// Adds the box round the solid, grown by its radius, as two triangles a face. Faces 0 to 2 look
// along +x, +y and +z, and 3 to 5 the opposite way: face 4 has axis 4 % 3 = 1 and sign -1, so it
// looks along -y.
void TileBaker::AddGround(const Solid& solid) {
    const Vec3 half = solid.halfSize + solid.radius;
    for (int face = 0; face < 6; ++face) {
        const auto along = [&](int offset) {
            Vec3 unit;
            unit[(face + offset) % 3] = face < 3 ? 1 : -1;
            return unit;
        };
        // The slope comes from the direction of the face, so the winding of its triangles does not
        // matter.
        const bool walkable = Angle(solid.rotation * along(0), axis::up) <= graph.maxSlope;
        const auto corner = [&](float u, float v) {
            return solid.center + solid.rotation * ((along(0) + along(1) * u + along(2) * v) * half);
        };
        groundTriangles.insert(groundTriangles.end(), {corner(-1, -1), corner(-1, 1), corner(1, 1),  //
                                                       corner(-1, -1), corner(1, 1), corner(1, -1)});
        // Steep faces and undersides go in as well, since they limit the headroom of the ground
        // beneath them.
        groundAreas.insert(groundAreas.end(), 2, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
}

void TileBaker::BakeNextTile() {
    // Tiles go row by row: with 6 columns, tile 8 is column 2 of row 1. The count moves on before
    // the early return below, so a scene without ground still gets done.
    const int column = nextTile % columns;
    const int row = nextTile++ / columns;
    if (groundAreas.empty()) return;

    const Vec3 corner = graph.bounds.min + Vec3(column, 0, row) * (tileCells * graph.cellSize);
    const Vec3 cell{graph.cellSize, 0, graph.cellSize};
    // The border lets erosion and outlines at the tile's edge take the ground next door into
    // account. A radius of 0.4 m with cells of 0.3 m gives 2 + 3 = 5 cells on each side.
    Bounds area{corner - cell * static_cast<float>(BorderCells()),
                corner + cell * static_cast<float>(tileCells + BorderCells())};
    // Both corners lie at the bottom of the bounds, so without this the area would have no height.
    area.max.y = graph.bounds.max.y;

    rcCompactHeightfield floor;
    FindFloor(area, floor);
    // This has to follow the erosion in FindFloor: CutOut keeps the agent's radius clear by
    // itself, and eroding afterwards would keep it twice.
    for (const Solid& obstacle : obstacles) CutOut(obstacle, floor);

    rcContourSet outlines;
    rcPolyMesh polygons;
    const std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail(rcAllocPolyMeshDetail(),
                                                                                rcFreePolyMeshDetail);
    Check(rcBuildLayerRegions(&context, floor, BorderCells(), smallestIsland) &&
              rcBuildContours(&context, floor, outlineError, /*maxEdgeLen=*/0, outlines) &&
              rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons) &&
              rcBuildPolyMeshDetail(&context, polygons, floor, heightSampling * graph.cellSize, cellHeight, *detail),
          "outline a tile");
    // Detour refuses to pack a tile without polygons, which would make Check throw over a mere gap
    // in the ground.
    if (polygons.npolys > 0) AddTile(column, row, polygons, *detail);
}

void TileBaker::FindFloor(const Bounds& area, rcCompactHeightfield& floor) {
    const int side = tileCells + 2 * BorderCells();
    const int climb = HeightCells(graph.maxClimb);
    rcHeightfield field;
    Check(rcCreateHeightfield(&context, field, side, side, &area.min.x, &area.max.x, graph.cellSize, cellHeight) &&
              rcRasterizeTriangles(&context, &groundTriangles.front().x, groundAreas.data(),
                                   static_cast<int>(groundAreas.size()), field, climb) &&
              rcBuildCompactHeightfield(&context, HeightCells(graph.agentHeight), climb, field, floor) &&
              rcErodeWalkableArea(&context, Cells(graph.agentRadius), floor),
          "find the ground of a tile");
}

// Obstacles are measured and not rasterised, which would leave them hollow.
void TileBaker::CutOut(const Solid& obstacle, rcCompactHeightfield& floor) const {
    const Vec3 origin{floor.bmin[0], floor.bmin[1], floor.bmin[2]};
    const Bounds bounds = obstacle.GetBounds();
    // Widened by the agent's radius and counted in cells from the area's corner. An obstacle from
    // 2 m to 3 m with radius 0.4 and cells of 0.3 spans 5.33 to 11.33, so cells 5 to 11 are
    // tested.
    const Vec3 low = (bounds.min - origin - graph.agentRadius) / graph.cellSize;
    const Vec3 high = (bounds.max - origin + graph.agentRadius) / graph.cellSize;

    for (int z = std::max(0, FloorToInt(low.z)); z < std::min(floor.height, CeilToInt(high.z)); ++z) {
        for (int x = std::max(0, FloorToInt(low.x)); x < std::min(floor.width, CeilToInt(high.x)); ++x) {
            const rcCompactCell& cell = floor.cells[x + z * floor.width];
            for (unsigned span = cell.index; span < cell.index + cell.count; ++span) {
                Vec3 point = origin + (Vec3(x, 0, z) + Vec3{0.5f, 0, 0.5f}) * graph.cellSize;
                const float feet = origin.y + floor.spans[span].y * cellHeight;
                // What is low enough to step onto or hangs above the head does not block. With
                // feet at 0, a climb of 0.3 and a height of 2, a top at 0.25 or an underside at
                // 2.1 is passed over.
                if (bounds.max.y <= feet + graph.maxClimb || bounds.min.y >= feet + graph.agentHeight) continue;
                // Measured from the height nearest to the obstacle's centre, between the feet and
                // half the agent's height.
                point.y = Clamp(obstacle.center.y, feet, feet + graph.agentHeight / 2);
                if (obstacle.DistanceTo(point) <= graph.agentRadius) floor.areas[span] = RC_NULL_AREA;
            }
        }
    }
}

void TileBaker::AddTile(int column, int row, rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
    // Recast leaves the flags at zero, and Detour's default filter rejects polygons that have none
    // set.
    std::fill_n(polygons.flags, polygons.npolys, walkableFlag);

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.tileX = column;
    params.tileY = row;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = graph.agentHeight;
    params.walkableRadius = graph.agentRadius;
    params.walkableClimb = graph.maxClimb;
    params.cs = graph.cellSize;
    params.ch = cellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size), "pack a tile");
    const bool added = dtStatusSucceed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    // The mesh owns the data only once the tile has been added; until then it has to be freed
    // here, before Check throws.
    if (!added) dtFree(data);
    Check(added, "add a tile");
}
