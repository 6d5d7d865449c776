#include "content/tank/road.h"

#include <future>

#include <fmt/format.h>

#include "content/layers.h"
#include "content/models/paints.h"
#include "content/tank/road_decorations.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/bitmap.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/tank/control/tank_lane_layout.h"
#include "modes/tank/scenery/tank_ground_surface.h"

using Tulvarin::TankMode::TankGroundSurface;

namespace {

// Metres above the ground at which each kind of surface lies, so that where they overlap none flickers.
constexpr float laneHeight = 0.03f;
constexpr float medianHeight = 0.06f;
constexpr float outerHeight = 0.09f;
constexpr float groundThickness = 2;  // of its collider, under y = 0

constexpr float groundRepeat = 8;   // metres of sand, each way, that one picture covers
constexpr float laneRepeat = 8;     // metres along the road of one picture of a lane
constexpr float medianRepeat = 16;  // and of a median, whose patches would show a shorter repeat
constexpr int alongCells = 8;       // rows of the flat mesh, so that light and fog fall smoothly along a tile

constexpr Color asphalt = Rgb(0x8a7d76);  // dusty and warm, so that dark enemies stand out on it
constexpr Color darkAsphalt = Rgb(0x756a66);
constexpr Color paleAsphalt = Rgb(0x9d918a);
constexpr Color paint = Rgb(0xf4f1e6);

std::string Hex(Color color) {
    const Pixel pixel = Pixel::From(color);
    return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

/// A picture that tiles: each shape stands again one period away on every side, so that what crosses an edge goes
/// on across the opposite one. Its units are pixels.
class Tile {
public:
    Tile(int width, int height, Color ground) : width(width), height(height) {
        body = fmt::format(R"(<rect width="{}" height="{}" fill="{}"/>)", width, height, Hex(ground));
    }

    /// Only the copies that reach into the picture are written, since the others would cover no pixel and would only
    /// cost time to draw.
    void Ellipse(Vec2 center, Vec2 radii, Color color, float opacity = 1, float turn = 0) {
        const float reach = std::max(radii.x, radii.y) + 1;  // whatever the turn, with a pixel for smoothing
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const Vec2 at = center + Vec2(dx * width, dy * height);
                if (at.x + reach < 0 || at.x - reach > width || at.y + reach < 0 || at.y - reach > height) continue;
                body += fmt::format(
                    R"svg(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}" fill-opacity="{}" transform="rotate({} {} {})"/>)svg",
                    at.x, at.y, radii.x, radii.y, Hex(color), opacity, turn, at.x, at.y);
            }
        }
    }

    /// A band down the whole picture, between two places across.
    void Band(float from, float to, Color color, float opacity = 1) {
        body += fmt::format(R"(<rect x="{}" y="0" width="{}" height="{}" fill="{}" fill-opacity="{}"/>)", from,
                            to - from, height, Hex(color), opacity);
    }

    void Box(Vec2 min, Vec2 size, Color color, float opacity = 1, float rounding = 0) {
        body += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" fill-opacity="{}"/>)",
                            min.x, min.y, size.x, size.y, rounding, Hex(color), opacity);
    }

    /// Specks strewn over the whole picture.
    void Strew(Random& random, int count, Vec2 sizes, Color a, Color b, float opacity) {
        for (int i = 0; i < count; ++i) {
            const float size = random.Range(sizes.x, sizes.y);
            Ellipse({random.Range(0.0f, static_cast<float>(width)), random.Range(0.0f, static_cast<float>(height))},
                    {size, size * 0.75f}, i % 2 ? a : b, opacity, random.Range(0.0f, 180.0f));
        }
    }

    std::shared_ptr<Material> Make() const {
        const std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width, height, body);
        auto material = std::make_shared<Material>();
        material->texture = Texture(Bitmap::FromSvg(svg, width, height), TextureWrap::Repeat);
        return material;
    }

    int width;
    int height;

private:
    std::string body;
};

// Pictures

/// The desert around the road, as the fortress's: sand with paler and deeper patches, earth and pebbles.
Tile Sand(int seed, float grassiness) {
    Tile sand(256, 256, paints::sand);
    Random random(seed);
    for (int i = 0; i < 12; ++i) {
        sand.Ellipse({random.Range(0.0f, 256.0f), random.Range(0.0f, 256.0f)},
                     {random.Range(24.0f, 50.0f), random.Range(12.0f, 26.0f)},
                     i % 2 ? paints::paleSand : paints::deepSand, 0.5f, random.Range(0.0f, 180.0f));
    }
    sand.Strew(random, 50, {1.5f, 4}, paints::earth, paints::stone, 0.8f);
    sand.Strew(random, 12, {3, 6}, paints::darkStone, paints::stone, 0.9f);
    for (int i = 0; i < RoundToInt(grassiness * 40); ++i) {
        const Vec2 at{random.Range(0.0f, 256.0f), random.Range(0.0f, 256.0f)};
        for (int blade = 0; blade < 3; ++blade) {
            sand.Ellipse(at + Vec2{blade * 2.5f - 2.5f, 0}, {1, 4}, i % 2 ? paints::dryGrass : paints::olive, 0.9f,
                         blade * 25.0f - 25);
        }
    }
    return sand;
}

/// One lane, 3.4 m across and 8 m along, with a solid line inside each edge and the wear of wheels and tracks.
enum class Wear { Plain, Patched, Drifted };

std::shared_ptr<Material> Lane(Wear wear, int seed) {
    constexpr int across = 136;        // 40 pixels a metre
    constexpr float line = 0.5f * 40;  // from each edge: more than the strips that reach over it
    constexpr float lineWidth = 0.14f * 40;
    Tile lane(across, 320, asphalt);
    Random random(seed);
    // Two darker tracks where wheels and tracks run.
    for (const float middle : {0.28f, 0.72f}) lane.Band(middle * across - 14, middle * across + 14, darkAsphalt, 0.35f);
    lane.Strew(random, 110, {0.8f, 2}, darkAsphalt, paleAsphalt, 0.9f);
    if (wear == Wear::Patched) {
        for (int i = 0; i < 3; ++i) {
            const Vec2 size{random.Range(26.0f, 60.0f), random.Range(30.0f, 70.0f)};
            const Vec2 min{random.Range(line + 4, across - line - 4 - size.x), random.Range(0.0f, 320.0f - size.y)};
            lane.Box(min, size, i % 2 ? darkAsphalt : paleAsphalt, 0.55f, 7);
        }
        for (int i = 0; i < 5; ++i) {
            lane.Ellipse({random.Range(30.0f, 106.0f), random.Range(0.0f, 320.0f)}, {1.2f, random.Range(10.0f, 22.0f)},
                         Rgb(0x5d5350), 0.8f, random.Range(-40.0f, 40.0f));
        }
    }
    if (wear == Wear::Drifted) {
        for (int i = 0; i < 7; ++i) {
            const bool left = i % 2 == 0;
            lane.Ellipse({left ? random.Range(8.0f, 30.0f) : random.Range(106.0f, 128.0f), random.Range(0.0f, 320.0f)},
                         {random.Range(10.0f, 20.0f), random.Range(20.0f, 46.0f)}, paints::paleSand, 0.7f);
        }
    }
    lane.Band(line, line + lineWidth, paint);
    lane.Band(across - line - lineWidth, across - line, paint);
    return lane.Make();
}

/// The divider between two lanes: kerbs on both sides and packed earth between, with pebbles, or with dry grass.
std::shared_ptr<Material> Median(bool grassy, int seed) {
    constexpr int across = 136;
    constexpr float overlap = 0.4f * 40;  // over the lane strips, which shows as asphalt
    constexpr float kerb = 0.22f * 40;
    Tile median(across, 640, grassy ? Lerp(paints::deepSand, paints::dryGrass, 0.35f) : paints::deepSand);
    Random random(seed);
    median.Strew(random, 140, {1.5f, 4}, paints::earth, paints::stone, 0.85f);
    if (grassy) {
        for (int i = 0; i < 50; ++i) {
            median.Ellipse({random.Range(overlap + kerb + 6, across - overlap - kerb - 6), random.Range(0.0f, 640.0f)},
                           {random.Range(4.0f, 9.0f), random.Range(3.0f, 6.0f)},
                           i % 3 ? paints::dryGrass : paints::grass, 0.85f);
        }
    } else {
        for (int i = 0; i < 8; ++i) {
            median.Ellipse(
                {random.Range(overlap + kerb + 10, across - overlap - kerb - 10), random.Range(0.0f, 320.0f)},
                {random.Range(8.0f, 14.0f), random.Range(14.0f, 30.0f)}, paints::paleSand, 0.6f);
        }
    }
    for (const float edge : {0.0f, static_cast<float>(across) - overlap}) median.Band(edge, edge + overlap, asphalt);
    // Kerb stones, painted in turn, 1 m each.
    for (const float from : {overlap, static_cast<float>(across) - overlap - kerb}) {
        median.Band(from, from + kerb, paints::concrete);
        for (int stone = 0; stone < 16; stone += 2) median.Box({from, stone * 40.0f}, {kerb, 40}, paints::wine, 0.85f);
        median.Band(from + (from < across / 2.0f ? kerb - 2 : 0), from + (from < across / 2.0f ? kerb : 2),
                    paints::darkStone, 0.6f);
    }
    return median.Make();
}

// Meshes

/// A level square of 1 m, centred, at a height, its uvs running from 0 to 1 across (x) and along (z).
Mesh Flat(float height) {
    MeshData data;
    for (int z = 0; z <= alongCells; ++z) {
        for (int x = 0; x <= 1; ++x) {
            const Vec2 share{static_cast<float>(x), static_cast<float>(z) / alongCells};
            data.positions.push_back({share.x - 0.5f, height, share.y - 0.5f});
            data.uvs.push_back(share);
            data.colors.push_back(colors::white);
        }
    }
    for (std::uint32_t z = 0; z < alongCells; ++z) {
        const std::uint32_t at = z * 2;
        data.indices.insert(data.indices.end(), {at, at + 2, at + 1, at + 1, at + 2, at + 3});
    }
    return Mesh(std::move(data));
}

TankGroundSurface& AddSurface(Node& node, float height, Vec2 metersPerTile, bool repeatAcross,
                              std::vector<std::shared_ptr<Material>> looks) {
    Node& layer = node.AddChild("Surface");
    MeshRenderer& renderer = AddMesh(layer, Flat(height));
    renderer.sharedMaterials = {looks.front()};
    renderer.shadowCasting = ShadowCasting::Off;
    return node.Add<TankGroundSurface>([&](TankGroundSurface& surface) {
        surface.layers = {{.renderer = renderer, .repeatAcross = repeatAcross, .metersPerTile = metersPerTile}};
        if (looks.size() > 1) surface.variants = std::move(looks);
    });
}

using Materials = std::vector<std::shared_ptr<Material>>;

/// Every picture of the road. Each is drawn once, and shared by every tile.
struct RoadLooks {
    Materials ground;
    Materials lanes;
    Materials medians;
    Materials shoulders;  // beside the road, from its edge out into the desert, which they meet without a seam
};

/// The pictures are drawn side by side on threads of their own the first time that any piece of road is built, since
/// drawing them one after another would hold up the scene's first frame. Each has its own seed, so they come out the
/// same either way.
const RoadLooks& Looks() {
    static const RoadLooks looks = [] {
        const auto drawn = [](auto draw) { return std::async(std::launch::async, draw); };
        auto ground = drawn([] { return Sand(7, 0.5f).Make(); });
        auto plainLane = drawn([] { return Lane(Wear::Plain, 3); });
        auto patchedLane = drawn([] { return Lane(Wear::Patched, 5); });
        auto driftedLane = drawn([] { return Lane(Wear::Drifted, 9); });
        auto bareMedian = drawn([] { return Median(false, 4); });
        auto grassyMedian = drawn([] { return Median(true, 6); });
        auto bareShoulder = drawn([] { return Sand(13, 0.2f).Make(); });
        auto grassyShoulder = drawn([] { return Sand(17, 1).Make(); });
        return RoadLooks{.ground = {ground.get()},
                         .lanes = {plainLane.get(), patchedLane.get(), driftedLane.get()},
                         .medians = {bareMedian.get(), grassyMedian.get()},
                         .shoulders = {bareShoulder.get(), grassyShoulder.get()}};
    }();
    return looks;
}

void BuildGroundTile(Node& node) {
    AddSurface(node, 0, Vec2{groundRepeat}, true, Looks().ground);
    node.layer = layers::ground;
    AddBoxCollider(node, {1, groundThickness, 1}, {0, -groundThickness / 2, 0});
}

}  // namespace

void RegisterRoadTemplates(PrefabsSO& prefabs) {
    prefabs.Add(road::ground, BuildGroundTile, Pooling::On);
    prefabs.Add(
        road::laneStrip, [](Node& node) { AddSurface(node, laneHeight, {3.4f, laneRepeat}, false, Looks().lanes); },
        Pooling::On);
    prefabs.Add(
        road::medianStrip,
        [](Node& node) { AddSurface(node, medianHeight, {3.4f, medianRepeat}, false, Looks().medians); }, Pooling::On);
    prefabs.Add(
        road::outerMedianStrip,
        [](Node& node) { AddSurface(node, outerHeight, Vec2{groundRepeat}, true, Looks().shoulders); }, Pooling::On);
    RegisterRoadDecorations(prefabs);
}

void AddLaneSets(Tulvarin::TankMode::TankLaneLayout& lanes, float spacing) {
    using Tulvarin::TankMode::TankLaneLayout;
    Node& road = lanes.GetNode();
    for (const GameDifficultyType difficulty : allDifficulties) {
        TankLaneLayout::Layout layout{.difficulty = difficulty};
        Node& set = road.AddChild(fmt::format("{} Lanes", NameOf(difficulty)));
        const int count = TankLaneLayout::LaneCount(difficulty);
        for (int i = 0; i < count; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing;
            layout.starts.emplace_back(set.AddChild(fmt::format("Start {}", i), {x, 0, 0}));
        }
        lanes.layouts.push_back(layout);
    }
}
