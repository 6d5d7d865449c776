#include "modes/tank/scenery/tank_ground_surface.h"
#include "modes/tank/tank_test.h"
#include "modes/tank/world/tank_level_spawner.h"
#include "modes/tank/world/tank_road_scenery.h"

namespace Tulvarin::TankMode::Testing {
namespace {

using testing::Each;
using testing::Gt;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

/// Counts the objects that the road's templates have made: surfaces, and decorations.
struct Made final : Component {
    static inline std::array<int, 2> count{};
    bool decoration = false;
    void OnWake() override { ++count[decoration]; }
};

std::shared_ptr<Material> Look() {
    return std::make_shared<Material>();
}

/// A 1 m square surface of one layer, with as many looks as asked.
void BuildSurface(Node& node, int looks, bool repeatAcross) {
    node.Add<Made>();
    Node& mesh = node.AddChild("Mesh");
    auto& renderer = mesh.Add<MeshRenderer>();
    renderer.sharedMaterials = {Look()};
    node.Add<TankGroundSurface>([&](TankGroundSurface& surface) {
        surface.layers = {{.renderer = renderer, .repeatAcross = repeatAcross}};
        for (int i = 0; i < looks; ++i) surface.variants.push_back(Look());
    });
}

Vec4 TextureTransform(const Node& surface, std::size_t layer = 0) {
    const auto& ground = surface.Get<TankGroundSurface>();
    return *ground.layers[layer].renderer->GetMaterial().GetVector("_BaseMap_ST");
}

const Material* Shown(const Node& surface) {
    return &surface.Get<TankGroundSurface>().layers[0].renderer->GetMaterial();
}

/// The tank on three lanes 4 m apart, with the road's templates in a pool of their own: the ground repeats across,
/// the lanes have three looks and the medians two, and there are two kinds of decoration.
class RoadSceneryTest : public TankTest {
protected:
    RoadSceneryTest() : scenery(SpawnWith<TankRoadScenery>()) {
        road.Add("Tank Ground", [](Node& node) { BuildSurface(node, 0, true); }, Pooling::On);
        road.Add("Tank Lane Strip", [](Node& node) { BuildSurface(node, 3, false); }, Pooling::On);
        road.Add("Tank Median Strip", [](Node& node) { BuildSurface(node, 2, false); }, Pooling::On);
        road.Add("Tank Outer Median Strip", [](Node& node) { BuildSurface(node, 2, false); }, Pooling::On);
        for (const char* key : {"Rock", "Bush"})
            road.Add(key, [](Node& node) { node.Add<Made>([](Made& made) { made.decoration = true; }); }, Pooling::On);
        Made::count = {};
    }

    void Start(bool decorated = true) {
        Play();
        if (decorated) scenery.decorationPrefabs = {"Rock", "Bush"};
        scenery.Prepare(road, *manager->lanes, [this] { return Distance(); }, spawnAhead);
        scenery.ExtendScenery();
    }

    /// As the spawner does each frame of play.
    void Drive(double seconds) {
        for (int i = RoundToInt(seconds / frameSeconds); i > 0; --i) {
            RunFrames(1);
            scenery.ExtendScenery();
        }
    }

    float Distance() const { return manager->motor->Distance(); }

    std::vector<Handle<Node>> Streamed(const std::string& key) const {
        std::vector<Handle<Node>> found;
        for (const auto& entry : scenery.Streamed()) {
            if (entry.pool->name == key) found.push_back(entry.instance);
        }
        return found;
    }

    static constexpr float spawnAhead = 115;
    PrefabsSO road;
    TankRoadScenery& scenery;
};

TEST_F(RoadSceneryTest, TheRoadIsLaidOneTileBeyondTheSpawnsWithEachStripInItsPlaceAndSize) {
    Start(false);
    // From one tile behind the tank to the tile that reaches past 115 + 60 m.
    std::vector<float> tiles;
    for (const auto& ground : Streamed("Tank Ground")) tiles.push_back(ground->Position().z);
    EXPECT_THAT(tiles, UnorderedElementsAreArray({-60.0f, 0.0f, 60.0f, 120.0f}));
    EXPECT_FLOAT_EQ(scenery.NextTile(), 180);
    EXPECT_EQ(scenery.Streamed().size(), 4u * (1 + 3 + 4));

    const auto across = [&](const std::string& key) {
        std::vector<Vec2> places;  // x and width, on the tile at 60 m
        for (const auto& strip : Streamed(key)) {
            if (strip->Position().z == 60) places.push_back({strip->Position().x, strip->LocalScale().x});
        }
        return places;
    };
    EXPECT_THAT(across("Tank Ground"), UnorderedElementsAreArray({Vec2{0, 170}}));
    EXPECT_THAT(across("Tank Lane Strip"), UnorderedElementsAreArray({Vec2{-4, 3.4f}, Vec2{0, 3.4f}, Vec2{4, 3.4f}}));
    // Inner medians are as wide as the gap between lane strips and 0.8 m more; the outer strips are 34 m wide and
    // reach 0.4 m over the outer lane strips: 4 + 1.7 - 0.4 + 17 = 22.3 m out.
    EXPECT_THAT(across("Tank Median Strip"),
                UnorderedElementsAre(IsNear(Vec2{-2, 1.4f}, 1e-5f), IsNear(Vec2{2, 1.4f}, 1e-5f)));
    EXPECT_THAT(across("Tank Outer Median Strip"),
                UnorderedElementsAre(IsNear(Vec2{-22.3f, 34}, 1e-5f), IsNear(Vec2{22.3f, 34}, 1e-5f)));
    EXPECT_FLOAT_EQ(scenery.OuterWidth(), 34);
    EXPECT_EQ(scenery.OuterDecorationRows(), 5);
    EXPECT_THAT(Streamed("Rock"), IsEmpty());

    // The ground's texture runs on from tile to tile: 8 m repeats, 7.5 along a tile, from its near edge and from the
    // road's left edge 85 m out.
    for (const auto& ground : Streamed("Tank Ground")) {
        const float nearEdge = ground->Position().z - 30;
        const Vec4 transform = TextureTransform(*ground);
        EXPECT_FLOAT_EQ(transform.x, 170 / 8.0f);
        EXPECT_FLOAT_EQ(transform.y, 7.5f);
        EXPECT_FLOAT_EQ(transform.z, TankGroundSurface::Phase(-85 / 8.0f));
        EXPECT_FLOAT_EQ(transform.w, TankGroundSurface::Phase(nearEdge / 8));
    }
}

TEST_F(RoadSceneryTest, TheRoadSpawnerLaysTheRoadThroughItsSceneryBeforeTheBriefingShows) {
    auto& spawner = SpawnWith<TankLevelSpawner>([&](TankLevelSpawner& made) {
        made.prefab = &road;
        made.scenery = scenery;
        made.spawningEnabled = false;
    });
    Play();
    spawner.Initialize(*manager);
    EXPECT_EQ(Streamed("Tank Ground").size(), 4u);  // -60 to 120 m, as when the scenery is prepared by hand
    EXPECT_FLOAT_EQ(scenery.NextTile(), 180);
}

TEST_F(RoadSceneryTest, AsTheTankDrivesTheRoadGrowsAheadAndWhatFallsBehindGoesBackToItsPool) {
    Start();
    Drive(60);
    const float distance = Distance();
    ASSERT_NEAR(distance, 480, 1);

    float farthestTile = 0;
    for (const auto& entry : scenery.Streamed()) {
        EXPECT_TRUE(entry.instance->IsActive());
        // Nothing is kept more than 1.5 tiles behind.
        EXPECT_GE(entry.distance, distance - 90);
        if (entry.pool->name == "Tank Ground") farthestTile = std::max(farthestTile, entry.distance);
    }
    EXPECT_GE(farthestTile + 60, distance + spawnAhead + 60);
    EXPECT_LT(farthestTile, distance + spawnAhead + 60);
    // The ground's texture still runs on from the near edge of each tile, however far down the road.
    for (const auto& ground : Streamed("Tank Ground")) {
        EXPECT_FLOAT_EQ(TextureTransform(*ground).w, TankGroundSurface::Phase((ground->Position().z - 30) / 8));
    }

    // Decorations stand on the inner medians, 0.3 m at most to either side, or in the five rows of the 34 m beside
    // the road, none of them on a lane.
    int onMedians = 0;
    for (const char* key : {"Rock", "Bush"}) {
        for (const auto& decoration : Streamed(key)) {
            const float x = std::abs(decoration->Position().x);
            if (x < 4) {
                EXPECT_NEAR(x, 2, 0.3f + 1e-4f);
                ++onMedians;
            } else {
                EXPECT_GE(x, 4 + 1.3f + 0.1f * 6.8f - 1e-3f);
                EXPECT_LE(x, 4 + 1.3f + 34 - 0.1f * 6.8f + 1e-3f);
            }
            EXPECT_GE(decoration->LocalScale().x, 0.7f);
            EXPECT_LE(decoration->LocalScale().x, 1.2f);
        }
    }
    EXPECT_GT(onMedians, 0);

    // An object destroyed elsewhere is forgotten, and not handed to a pool.
    const Handle<Node> lost = Streamed("Tank Lane Strip").front();
    lost->DestroyNow();
    const std::size_t before = scenery.Streamed().size();
    scenery.ExtendScenery();
    EXPECT_EQ(scenery.Streamed().size(), before - 1);
}

TEST_F(RoadSceneryTest, WithoutDecorationsTheirPlacesStillMoveOnDownTheRoad) {
    Start(false);
    Drive(30);
    EXPECT_EQ(Made::count[1], 0);
    // Had their places stood still, the whole 265 m behind and ahead would fill at once; as it is, at most the one
    // place a line that this frame's reach has passed.
    scenery.decorationPrefabs = {"Rock", "Bush"};
    scenery.ExtendScenery();
    EXPECT_LE(Streamed("Rock").size() + Streamed("Bush").size(), 2u + 2 * 5);
    Drive(20);
    EXPECT_GT(Streamed("Rock").size() + Streamed("Bush").size(), 12u);
}

TEST_F(RoadSceneryTest, EachLaneAndMedianKeepsOneLookForTheMatchAndNeighboursNeverShareOne) {
    Start();
    Drive(40);
    const auto looks = [&](const std::string& key) {
        std::map<float, const Material*> byPlace;  // x, and what the strips there show as their source
        for (const auto& strip : Streamed(key)) {
            const Material* shown = Shown(*strip);
            const auto [at, added] = byPlace.try_emplace(strip->Position().x, shown);
            // Every tile of a lane shows the same source; only its texture transform differs.
            if (!added) EXPECT_EQ(at->second->color, shown->color);
        }
        return byPlace;
    };
    for (const auto* list : {&scenery.LaneVariations(), &scenery.MedianVariations()}) {
        EXPECT_THAT(*list, Each(testing::Ge(0)));
        for (std::size_t i = 1; i < list->size(); ++i) EXPECT_NE((*list)[i], (*list)[i - 1]);
    }
    EXPECT_EQ(looks("Tank Lane Strip").size(), 3u);
    const std::vector<int> lanes = scenery.LaneVariations();
    const std::vector<int> medians = scenery.MedianVariations();
    Drive(30);
    EXPECT_EQ(scenery.LaneVariations(), lanes);
    EXPECT_EQ(scenery.MedianVariations(), medians);
}

TEST_F(RoadSceneryTest, AnHourOfRoadNeedsNoMoreObjectsOrMaterialsThanTwoMinutes) {
    manager->motor->forwardSpeed = 8 * 30;  // two minutes of road at 8 m/s in four seconds, an hour in two minutes
    Start();
    Drive(4);
    const auto made = Made::count;
    const int materials = TankGroundSurface::CachedMaterialCount();
    Drive(116);
    EXPECT_NEAR(Distance(), 8 * 3600, 8);
    // Tiles: 5 of 8 surfaces on the road at most, and one more of each kind while the next is laid.
    EXPECT_EQ(Made::count[0], made[0]);
    EXPECT_LE(Made::count[0], 6 * 8);
    // Decorations come at random spacings, so the most of one kind there are at once may creep up a little, but no
    // further than the rows allow: 265 m from placing to clearing, at 9 m apart on the 2 medians and 10 m beside.
    EXPECT_LE(Made::count[1], made[1] * 1.25f);
    EXPECT_LE(scenery.Streamed().size(), 5u * 8 + 2 * (265 / 9 + 1) + 10 * (265 / 10 + 1));
    // Offsets are kept to 1/4096 of a repeat: tiles 60 m apart on 8 m repeats take two phases a strip.
    EXPECT_EQ(TankGroundSurface::CachedMaterialCount(), materials);
}

// The surface on its own: a layer of 8 m repeats on a surface in a node of its own.

class GroundSurfaceTest : public WorldTest {
protected:
    TankGroundSurface& Surface(int layers = 1, const std::function<void(TankGroundSurface&)>& configure = {}) {
        Node& node = world.CreateNode("Surface");
        std::vector<TankGroundSurface::Layer> made;
        for (int i = 0; i < layers; ++i) {
            Node& mesh = node.AddChild("Layer", {1.5f * static_cast<float>(i + 1), 0.01f, 0});
            auto& renderer = mesh.Add<MeshRenderer>();
            renderer.sharedMaterials = {source};
            renderer.overrides.SetColor("_Color", colors::black);
            made.push_back({.renderer = renderer});
        }
        return node.Add<TankGroundSurface>([&](TankGroundSurface& surface) {
            surface.layers = made;
            if (configure) configure(surface);
        });
    }

    static Vec4 Transform(const TankGroundSurface& surface, std::size_t layer = 0) {
        return *surface.layers[layer].renderer->GetMaterial().GetVector("_BaseMap_ST");
    }

    std::shared_ptr<Material> source = Look();
};

TEST_F(GroundSurfaceTest, TilesWholeRepeatsApartShareOneMaterialWhichGoesWithItsLastUser) {
    TankGroundSurface& near = Surface();
    TankGroundSurface& far = Surface();
    near.Configure(3.4f, 40, 0, 100, 0, 0);
    // (100 - 20) / 8 = 10 repeats, which wraps to 0, as does (140 - 20) / 8 = 15.
    far.Configure(3.4f, 40, 0, 140, 0, 0);
    EXPECT_EQ(Transform(near), (Vec4{1, 5, 0, 0}));
    EXPECT_EQ(&near.layers[0].renderer->GetMaterial(), &far.layers[0].renderer->GetMaterial());
    EXPECT_NE(&near.layers[0].renderer->GetMaterial(), source.get());
    EXPECT_TRUE(near.layers[0].renderer->overrides.IsEmpty());
    EXPECT_EQ(TankGroundSurface::CachedMaterialCount(), 1);

    // Half a repeat on: a material of its own.
    far.Configure(3.4f, 40, 0, 144, 0, 0);
    EXPECT_EQ(Transform(far), (Vec4{1, 5, 0, 0.5f}));
    EXPECT_EQ(TankGroundSurface::CachedMaterialCount(), 2);
    far.Configure(3.4f, 40, 0, 140, 0, 0);
    EXPECT_EQ(TankGroundSurface::CachedMaterialCount(), 1);

    far.GetNode().DestroyNow();
    EXPECT_EQ(TankGroundSurface::CachedMaterialCount(), 1);
    near.GetNode().DestroyNow();
    EXPECT_EQ(TankGroundSurface::CachedMaterialCount(), 0);
}

TEST_F(GroundSurfaceTest, AStripRepeatsAcrossOnlyWhenWiderThanOneAndAHalfRepeats) {
    // width, metres a repeat, then the tiling across and its offset from the left edge at -width / 2 + 1.
    const struct {
        float width;
        float metersPerTile;
        Vec2 across;
    } table[] = {
        {10, 8, {1, 0}},
        {12, 8, {1, 0}},
        {20, 8, {2.5f, TankGroundSurface::Phase((1 - 10) / 8.0f)}},
        {1, 0, {10, TankGroundSurface::Phase(0.5f / 0.1f)}},  // no repeat under 0.1 m
    };
    for (const auto& row : table) {
        TankGroundSurface& strip = Surface(1, [&](TankGroundSurface& surface) { surface.tileWideStrips = true; });
        strip.layers[0].metersPerTile = Vec2{row.metersPerTile};
        strip.Configure(row.width, 16, 1, 8, 0, 0);
        const Vec4 transform = Transform(strip);
        EXPECT_FLOAT_EQ(transform.x, row.across.x) << row.width;
        EXPECT_NEAR(transform.z, row.across.y, 1 / 4096.0f) << row.width;
        EXPECT_FLOAT_EQ(transform.y, 16 / std::max(0.1f, row.metersPerTile)) << row.width;
    }
}

TEST_F(GroundSurfaceTest, OneLayerOfSeveralShowsForAVariationAndLayersTurnOverOnTheRightEdge) {
    TankGroundSurface& surface = Surface(3, [](TankGroundSurface& made) {
        made.chooseSingleLayer = true;
        made.mirrorLayerPositionsBySide = true;
    });
    EXPECT_EQ(surface.VariationCount(), 3);
    surface.Configure(34, 60, -20, 30, 4, 1);
    std::vector<bool> shown;
    std::vector<float> across;
    for (const auto& layer : surface.layers) {
        shown.push_back(layer.renderer->IsEnabled());
        across.push_back(layer.renderer->GetNode().LocalPosition().x);
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(across, (std::vector<float>{-1.5f, -3, -4.5f}));
    for (const int side : {-1, 0}) {
        surface.Configure(34, 60, -20, 30, 0, side);
        EXPECT_EQ(surface.layers[2].renderer->GetNode().LocalPosition().x, 4.5f);
    }
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
