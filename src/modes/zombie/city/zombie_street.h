#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "modes/zombie/run/zombie_cell.h"

class Random;
class ZombieStreetObstacle;

/// The endless city of a zombie run: a square grid of junctions joined by blocks of sidewalks, buildings, lamps,
/// trees, furniture and parked cars. Only the pieces about the avatar exist; a block is decorated from its own seed,
/// so it looks the same whenever it is built again within a run.
class ZombieStreet final : public Component {
public:
    /// A piece built ahead of time and kept with the scene.
    struct BakedPiece {
        ZombieCell key;
        Handle<Node> piece;
        bool junction = false;
        bool approach = false;
    };

    Template asphalt, crossing, sidewalk, laneMark, lamp, tree;
    std::vector<Template> buildings;
    std::vector<Template> cars;
    Template trafficLight;                  // optional
    std::vector<Template> streetFurniture;  // may be empty
    Handle<Node> skyline;                   // optional
    float skylineFollow = 0.88f;            // share of the viewer's position that the skyline takes
    Handle<Node> viewer;                    // set by the run
    float lotLength = 16;
    float sidewalkWidth = 2.3f;
    float parkedCarChance = 0.32f;  // per lot and side
    int citySeed = 52;              // when `randomizeEachRun` is off
    bool randomizeEachRun = true;
    std::vector<BakedPiece> preview;
    float previewLength = 0, previewWidth = 0;
    int previewSeed = 0;
    float previewLotLength = 0, previewSidewalkWidth = 0, previewCarChance = 0;
    std::vector<const Template*> previewPalette;
    int floorLayer = 0;  // of the pieces' roots, and so of their floor boxes

    /// The name a parked car's instance takes, by which pre-built pieces are searched for cars.
    static constexpr const char* carName = "Parked car";

    int SessionSeed() const { return sessionSeed; }
    /// In place of the fresh seed that `randomizeEachRun` draws, so that a replay builds the same city. Only before
    /// the first `Show`; its sign bit is cleared as a fresh seed's is.
    void SetSessionSeed(std::int32_t seed);
    const std::vector<Handle<ZombieStreetObstacle>>& Obstacles() const { return obstacles; }
    float Length() const { return length; }
    float Width() const { return width; }
    /// How many pieces exist, of every kind.
    int PieceCount() const;

    void Show(ZombieCell origin, ZombieCell direction, float blockLength, float roadWidth);
    void OpenExit(ZombieCell junction, ZombieCell direction);
    Vec3 World(ZombieCell cell) const;
    /// The point at the height of the road or the sidewalk under it.
    Vec3 OnSurface(Vec3 point) const;
    /// The nearest point outside every parked car, on the surface.
    Vec3 FreePosition(Vec3 point, float radius) const;
    void RegisterObstacle(ZombieStreetObstacle& obstacle);
    void UnregisterObstacle(ZombieStreetObstacle& obstacle);
    /// The templates in a fixed order, to tell whether baked pieces still match them.
    std::vector<const Template*> Palette() const;

protected:
    void OnWake() override;
    void OnLateFrame() override;

private:
    using PieceMap = std::map<ZombieCell, Handle<Node>>;

    void TakeOrDiscardPreview();
    bool PreviewMatches(float blockLength, float roadWidth) const;
    void DiscardPreview();
    void ShowAhead(ZombieCell junction, ZombieCell direction);
    void BuildJunction(ZombieCell cell);
    void BuildBlock(ZombieCell from, ZombieCell direction, bool approach);
    void BuildSide(Node& root, std::int32_t seed, int side, int lots, float lotSpan, float span, bool approach);
    Node& Fit(const Template& build, const std::string& name, Node& root, Vec3 position, float yaw, Vec3 target,
              bool uniform) const;
    static void AddFloor(Node& root, Vec3 size);
    void AddCarObstacle(Node& car);
    static void Discard(PieceMap& pieces, const std::set<ZombieCell>& wanted);

    PieceMap streets, junctions, approaches;
    std::set<ZombieCell> activeApproaches, activeStreets, activeJunctions;
    std::vector<Handle<ZombieStreetObstacle>> obstacles;
    int sessionSeed = 0;
    float length = 60, width = 12;
};
