/*
 * Builds the five pages of a drawing gallery: a scrolling road, footballers in printed shirts, a
 * foggy road, route signs at a crossroads and a crowd of soldiers. Textures are drawn in code,
 * either as SVG text that TileDrawing rasterizes into a repeating tile or as glyph bitmaps stamped
 * onto a shirt picture. Grounds are flat grids whose material vector sets how often the tile
 * repeats, and ScrollingTexture later moves that same vector's offset. Each page function fills
 * the node it is given, and BuildDrawingGallery at the end hands all five to the stage with their
 * viewpoints.
 */
#include <fmt/format.h>

#include "content/fortress/models/fortresses.h"
#include "content/kits/models.h"
#include "content/models/ground.h"
#include "content/models/paints.h"
#include "content/models/scenery.h"
#include "content/people/body.h"
#include "content/people/humanoid.h"
#include "content/people/person.h"
#include "content/people/soldier_clips.h"
#include "content/screens/score_widget.h"
#include "content/ui/buttons.h"
#include "content/ui/lettering.h"
#include "content/ui/palette.h"
#include "content/ui/sprites.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_pictures.h"
#include "engine/text/text_layout.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

// Metres of ground that one repeat of each texture covers.
constexpr float sandRepeat = 8;
// Tied to RoadTexture's drawing of 140 by 160 units: 7 m across and 8 m along make 20 units a
// metre both ways. Changing this or roadWidth alone stretches the speckles and the markings.
constexpr float roadRepeat = 8;
constexpr float grassRepeat = 10;
constexpr float roadWidth = 7;
// With roadRepeat at 8 m, 0.35 repeats come to 2.8 m a second.
constexpr float roadScroll = 0.35f;      // repeats a second: the road seems to run under a driver
constexpr float markingHeight = 0.065f;  // metres over the grass, as the football pitch has its lines
constexpr float signMetresPerUnit = 0.0055f;
constexpr int crowdSize = 48;
// BuildCrowd centres its rows with a literal 3.5, which is (8 - 1) / 2, so the two must change
// together.
constexpr int crowdColumns = 8;

// Pictures

/// A drawing that tiles: every shape also stands one period away on each side, so that what crosses an edge goes on
/// across the opposite one.
class TileDrawing {
public:
    TileDrawing(int width, int height, Color ground) : width(width), height(height) {
        // The ground goes in first because SVG paints in document order: each later shape covers
        // the earlier ones.
        body = fmt::format(R"(<rect width="{}" height="{}" fill="{}"/>)", width, height, Hex(ground));
    }

    void Ellipse(Vec2 center, Vec2 radii, Color color, float opacity = 1) {
        Repeat(center, [&](Vec2 at) {
            body += fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}" fill-opacity="{}"/>)", at.x, at.y,
                                radii.x, radii.y, Hex(color), opacity);
        });
    }

    // Drawn once, without the copies that Repeat makes. The boxes used here either stay inside the
    // tile or end exactly on its edge, so nothing needs to carry over.
    void Box(Vec2 min, Vec2 size, Color color, float opacity = 1) {
        body += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}" fill-opacity="{}"/>)", min.x, min.y,
                            size.x, size.y, Hex(color), opacity);
    }

    // The shapes are in units of width and height, while the arguments set the bitmap's size, so a
    // drawing can be rasterized finer or coarser without touching its shapes. The callers here use
    // one pixel a unit.
    Texture Make(int pixelsAcross, int pixelsDown) const {
        const std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width, height, body);
        return Texture(Bitmap::FromSvg(svg, pixelsAcross, pixelsDown), TextureWrap::Repeat);
    }

private:
    // Alpha is dropped, which is why the shapes take their opacity as a separate argument.
    static std::string Hex(Color color) {
        const Pixel pixel = Pixel::From(color);
        return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
    }

    // Draws nine copies, the middle one in place and the others a period away. In a tile 256 wide,
    // an ellipse centred at x 250 with radius 22 is cut at the right edge; its copy at x -6 fills
    // in the missing part at the left.
    void Repeat(Vec2 center, const std::function<void(Vec2)>& draw) const {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) draw(center + Vec2(dx * width, dy * height));
        }
    }

    int width;
    int height;
    // The SVG elements so far, in painting order.
    std::string body;
};

Texture SandTexture() {
    TileDrawing sand(256, 256, paints::sand);
    // A constant seed gives the same sand to each page that builds its own copy.
    Random random(7);
    for (int i = 0; i < 14; ++i) {
        const Color patch = i % 2 ? paints::paleSand : paints::deepSand;
        sand.Ellipse({random.Range(0.0f, 256.0f), random.Range(0.0f, 256.0f)},
                     {random.Range(22.0f, 46.0f), random.Range(12.0f, 26.0f)}, patch, 0.55f);
    }
    // Pebbles come after the patches so that they lie on top. Every third one, starting with the
    // first, is stone: 20 of the 60, with the other 40 in earth.
    for (int i = 0; i < 60; ++i) {
        const float size = random.Range(1.5f, 4.5f);
        sand.Ellipse({random.Range(0.0f, 256.0f), random.Range(0.0f, 256.0f)}, {size, size * 0.7f},
                     i % 3 ? paints::earth : paints::stone, 0.8f);
    }
    return sand.Make(256, 256);
}

/// Across the road from left to right, and one dash of the middle line along it.
Texture RoadTexture() {
    constexpr Color asphalt = Rgb(0x5e5d6e);
    TileDrawing road(140, 160, asphalt);
    Random random(11);
    // Speckles go down before the lines, so the paint covers them.
    for (int i = 0; i < 70; ++i) {
        road.Ellipse({random.Range(0.0f, 140.0f), random.Range(0.0f, 160.0f)}, Vec2{random.Range(1.0f, 2.5f)},
                     i % 2 ? Rgb(0x72717f) : Rgb(0x4c4b5b), 0.9f);
    }
    // The edge lines are 5 units wide, 0.25 m on the road, and both leave 7 units of asphalt
    // outside: the right one ends at 133 of 140. They run the full 160 so that they join from tile
    // to tile.
    for (const float x : {7.0f, 128.0f}) road.Box({x, 0}, {5, 160}, Rgb(0xf4f1e6));
    // 80 units of dash in a tile of 160: 4 m of paint, then 4 m of gap.
    road.Box({67, 20}, {6, 80}, Rgb(0xffd23e));
    return road.Make(140, 160);
}

/// Two stripes of mown grass.
Texture GrassTexture() {
    TileDrawing grass(128, 128, Rgb(0x62b84a));
    // Half the tile in a darker green. At grassRepeat's 10 m a tile, each stripe is 5 m wide.
    grass.Box({0, 64}, {128, 64}, Rgb(0x55a840));
    Random random(5);
    for (int i = 0; i < 90; ++i) {
        grass.Ellipse({random.Range(0.0f, 128.0f), random.Range(0.0f, 128.0f)}, {0.8f, 2.2f},
                      i % 2 ? Rgb(0x70c656) : Rgb(0x4a9a38), 0.7f);
    }
    return grass.Make(128, 128);
}

/// Lays `source`, white with an alpha, over `target` in `color` across `area`'s pixels.
void Stamp(Bitmap& target, const Bitmap& source, const Rect& area, Color color) {
    const Vec2 size = area.Size();
    // The area may hang over the target's edges; the loops are cut to the part inside.
    for (int y = std::max(FloorToInt(area.min.y), 0); y < std::min(CeilToInt(area.max.y), target.height); ++y) {
        for (int x = std::max(FloorToInt(area.min.x), 0); x < std::min(CeilToInt(area.max.x), target.width); ++x) {
            // Samples at the pixel's centre. Rounding the area outward can put a centre outside
            // it: with area.min.x at 3.7, pixel 3 has its centre at 3.5 and a negative share. The
            // clamps below then take the source's border texel instead of reading out of bounds.
            const Vec2 share = (Vec2(x, y) + 0.5f - area.min) / size;
            const int sx = std::clamp(FloorToInt(share.x * source.width), 0, source.width - 1);
            const int sy = std::clamp(FloorToInt(share.y * source.height), 0, source.height - 1);
            // Only the source's alpha is read; its colour is ignored and `color` takes its place,
            // faded by its own alpha.
            const float coverage = source.At(sx, sy).a / 255.0f * color.a;
            Pixel& pixel = target.At(x, y);
            const auto over = [&](std::uint8_t below, float above) {
                return static_cast<std::uint8_t>(RoundToInt(std::lerp(below / 255.0f, above, coverage) * 255));
            };
            // What is already there shows through the part left uncovered: a coverage of 0.5 over
            // an alpha of 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
            const float alpha = coverage + pixel.a / 255.0f * (1 - coverage);
            pixel = {over(pixel.r, color.r), over(pixel.g, color.g), over(pixel.b, color.b),
                     static_cast<std::uint8_t>(RoundToInt(alpha * 255))};
        }
    }
}

/// Text laid out in a box of `box` pixels, whose top left is `at`, with an outline.
void Letter(Bitmap& target, std::string_view text, const TextStyle& style, Vec2 at, Vec2 box, Color color,
            Color outline) {
    const TextLayout layout = LayOutText(text, style, box);
    // Centres the text vertically in the box: a layout 60 high in a box of 72 starts 6 pixels
    // down. The horizontal place is left to the layout.
    const Vec2 origin = at + Vec2{0, (box.y - layout.size.y) / 2};
    // The whole text is stamped in the outline first and then in the fill. Finishing glyph by
    // glyph would let one letter's outline cover the fill of the letter before it.
    for (const auto& [width, shade] : {std::pair(0.09f, outline), std::pair(0.0f, color)}) {
        // Glyph pictures are made at twice the layout's font size, so stamping scales them down
        // rather than up.
        const GlyphPictures pictures(style.weight, layout.fontSize * 2, width);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            const GlyphPicture& picture = pictures.Of(glyph.id);
            if (!picture.texture) continue;
            // The layout's y runs up from the top of the text; the bitmap's rows run down.
            const Vec2 min = glyph.position + picture.area.min * layout.fontSize;
            const Vec2 max = glyph.position + picture.area.max * layout.fontSize;
            // Negating y swaps its ends, so the old maximum becomes the top: a glyph from y -50 to
            // -10 covers rows 10 to 50 below the origin.
            Stamp(target, picture.texture.GetBitmap(), {origin + Vec2{min.x, -max.y}, origin + Vec2{max.x, -min.y}},
                  shade);
        }
    }
}

/// A shirt's lettering: the player's name over his number, on the back.
Texture ShirtPrint(std::string_view name, int number) {
    constexpr Vec2 size{256, 256};
    Bitmap picture(static_cast<int>(size.x), static_cast<int>(size.y));
    const Color ink = Rgb(0x1b1f3a);
    // The name's box covers rows 6 to 78 and the number's rows 76 to 240, so the number, stamped
    // second, wins where they meet.
    Letter(picture, name, {.size = 60, .weight = FontWeight::Black}, {18, 6}, {220, 72}, palette::text, ink);
    Letter(picture, fmt::format("{}", number), {.size = 150, .weight = FontWeight::Black}, {28, 76}, {200, 164},
           palette::text, ink);
    return Texture(std::move(picture));
}

// Meshes

/// A level square of `size` metres in `cells` a side, seen from above, its uvs running from 0 to 1 across it.
Mesh GroundGrid(Vec2 size, glm::ivec2 cells, Color color = colors::white) {
    MeshData data;
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 share = Vec2(x, z) / Vec2(cells);
            const Vec2 place = (share - 0.5f) * size;
            data.positions.push_back({place.x, 0, place.y});
            data.uvs.push_back(share);
            data.colors.push_back(color);
        }
    }
    // Index of a vertex in that row order: with 2 cells across, a row holds 3 vertices, so at(1,
    // 3) is 3 * 3 + 1 = 10. It must match the order of the loops above.
    const auto at = [&](int x, int z) { return static_cast<std::uint32_t>(z * (cells.x + 1) + x); };
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            // The cell's two triangles meet along one diagonal and wind the same way, so both face
            // up. Reversing the order of one would turn it over.
            data.indices.insert(data.indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z)});
            data.indices.insert(data.indices.end(), {at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)});
        }
    }
    return Mesh(std::move(data));
}

/// A ground of a texture that repeats every `repeat` metres across and along.
MeshRenderer& AddTiledGround(Node& parent, const std::string& name, Vec3 center, Vec2 size, Vec2 repeat,
                             const Texture& texture, glm::ivec2 cells) {
    MeshRenderer& ground = AddMesh(parent.AddChild(name, center), GroundGrid(size, cells));
    ground.OwnMaterial().texture = texture;
    // The first two numbers are the repeats, the last two the offset, which ScrollingTexture
    // changes. A road of 7 by 160 m with a tile of 7 by 8 m gets 1 repeat across and 20 along.
    ground.OwnMaterial().SetVector("_BaseMap_ST", {size / repeat, 0, 0});
    ground.shadowCasting = ShadowCasting::Off;
    return ground;
}

/// Moves a texture's offset along at a steady rate, as a road that streams past would.
class ScrollingTexture final : public Component {
public:
    // Must be set before the first frame, as OnFrame uses it without a check.
    Handle<MeshRenderer> renderer;
    Vec2 repeatsPerSecond;

protected:
    void OnFrame() override {
        Material& material = renderer->OwnMaterial();
        // Read back each frame, so the material itself holds the scroll's state. The vector must
        // already be set, as AddTiledGround does.
        const Vec4 scaleOffset = *material.GetVector("_BaseMap_ST");
        // Whole repeats look alike, so only the fraction is kept, and the offset doesn't grow
        // until floats lose their fine steps. Negative rates wrap too: 0 - 0.035 becomes 0.965.
        const Vec2 offset = glm::fract(Vec2(scaleOffset.z, scaleOffset.w) + repeatsPerSecond * Time().Delta());
        material.SetVector("_BaseMap_ST", {scaleOffset.x, scaleOffset.y, offset});
    }
};

// The pages

/// A laser from a soldier's rifle, fading and narrowing toward where it ends.
void AddLaser(Node& page, Vec3 from, Vec3 to) {
    auto& beam = page.AddChild("Laser").Add<LineRenderer>();
    beam.SetPositions(std::array{from, to});
    beam.startWidth = 0.05f;
    beam.endWidth = beam.startWidth / 4;
    beam.startColor = {1, 0, 0, 0.9f};
    beam.endColor = {1, 0, 0, 0.15f};
}

void BuildRoad(Node& page) {
    // The sand lies a centimetre below the road, so that the two surfaces don't fight for the same
    // depth.
    AddTiledGround(page, "Sand", {0, -0.01f, 100}, {320, 320}, Vec2{sandRepeat}, SandTexture(), {32, 32});
    MeshRenderer& road =
        AddTiledGround(page, "Road", {0, 0, 40}, {roadWidth, 160}, {roadWidth, roadRepeat}, RoadTexture(), {2, 40});
    auto& scroll = road.GetNode().Add<ScrollingTexture>();
    scroll.renderer = road;
    scroll.repeatsPerSecond = {0, -roadScroll};

    // Sides alternate while the distance cycles through three steps, so x runs -8.5, 11.5, -14.5,
    // 8.5, -11.5, 14.5. All of it stands clear of the road, which ends 3.5 m from its middle.
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const auto place = Vec3{side * (8.5f + static_cast<float>(i % 3) * 3), 0, 10.0f + static_cast<float>(i) * 9};
        SceneryKinds()[i % SceneryKinds().size()].build(page.AddChild("Scenery", place));
    }
    Node& soldier = page.AddChild("Soldier", {-4.6f, 0, 11}, Euler(0, 60, 0));
    const Person person = AddNormalEnemyModel(soldier);
    person.animator->Play(animations::idle);
    // Puts the idle pose on the bones at once, because the laser reads the muzzle's place on the
    // next line. The beam gets fixed points and doesn't follow the rifle afterwards.
    person.animator->Evaluate(0);
    AddLaser(page, person.muzzle->Position(), person.muzzle->Position() + person.muzzle->Forward() * 9.0f);
}

/// The bind pose's back, from the waist to the shoulders, takes the print; all else lies outside it.
Mesh WithBackPrint(const Mesh& mesh) {
    constexpr Vec2 printMin{-0.2f, 0.98f};  // metres in the model's space, seen from behind
    constexpr Vec2 printSize{0.4f, 0.44f};
    constexpr float backFrom = -0.02f;  // z
    MeshData data = mesh.Data();
    // The mesh may come with no uvs, or with fewer than it has vertices.
    data.uvs.resize(data.positions.size());
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        const Vec3 p = data.positions[i];
        const Vec2 share = (Vec2(p.x, p.y) - printMin) / printSize;
        // Vertices in front have the same x and y as those behind them, so v is set to -1 there;
        // otherwise the print would show on the chest as well.
        data.uvs[i] = {share.x, p.z < backFrom ? share.y : -1.0f};
    }
    return Mesh(std::move(data));
}

// The belt repeats the trousers' colour and the hands repeat the skin's, so neither stands out as
// a piece of its own.
Form FootballerForm(Detail detail) {
    constexpr Looks looks{.skin = Rgb(0xd9a074),
                          .hair = Rgb(0x2b1d18),
                          .shirt = Rgb(0xe8343c),
                          .trousers = Rgb(0xf4f1e6),
                          .belt = Rgb(0xf4f1e6),
                          .boots = Rgb(0x1c1d2c),
                          .hands = Rgb(0xd9a074),
                          .bulk = 0.92f,
                          .hasRolledSleeves = true};
    // Short hair over the flat top that the body leaves for a hat, a little fuller at the back.
    const Form hair = forms::Loft({{{0, 0, -0.01f}, {0.2f, 0.205f}, looks.hair.Shaded(0.85f)},
                                   {{0, 0.07f, -0.005f}, {0.19f, 0.2f}, looks.hair},
                                   {{0, 0.11f, 0}, {0.11f, 0.12f}, looks.hair.Shaded(1.2f)}});
    return Body(looks, detail) + WornOn(bones::Head, Squared(hair, 0.2f).At({0, 0.2f, 0}));
}

struct Footballer {
    Handle<SkinnedMeshRenderer> renderer;
    Handle<Animator> animator;
};

// `phase` is the share of the run clip at which the player is frozen, so a row of players can be
// caught in different strides.
Footballer AddFootballer(Node& page, Vec3 position, float yaw, const std::shared_ptr<Material>& kit, float phase) {
    // Skinned on the first call and shared by all the footballers after it; what differs between
    // players has to go on the renderer.
    static const Mesh nearMesh = WithBackPrint(HumanoidSkeleton().Skin(FootballerForm(Detail::Near)));
    static const Mesh farMesh = WithBackPrint(HumanoidSkeleton().Skin(FootballerForm(Detail::Far)));
    Footballer player;
    page.Instantiate(
        "Footballer",
        [&](Node& model) {
            player.renderer = AddSkinnedMesh(model, HumanoidSkeleton(), nearMesh);
            player.renderer->farMesh = farMesh;
            player.renderer->sharedMaterials = {kit};
            player.animator = model.Add<Animator>();
            player.animator->graph = &animations::Enemy();
            player.animator->Play(animations::run, player.animator->Duration(animations::run) * phase);
            // Speed 0 stops the clip where Play put it, and Evaluate(0) applies that pose without
            // moving time on.
            player.animator->speed = 0;
            player.animator->Evaluate(0);
        },
        position, Euler(0, yaw, 0));
    return player;
}

/// A flat white line around the points, 6.5 cm over the grass.
void AddMarking(Node& page, const std::vector<Vec3>& points, float width = 0.12f) {
    auto& line = page.AddChild("Marking").Add<LineRenderer>();
    line.alignment = LineAlignment::Flat;
    // The count makes room for the points, so it must be set before the loop writes them by index.
    line.SetPositionCount(static_cast<int>(points.size()));
    for (int i = 0; i < line.PositionCount(); ++i) line.SetPosition(i, points[i] + Vec3{0, markingHeight, 0});
    line.startWidth = line.endWidth = width;
    line.startColor = line.endColor = Rgb(0xf7f7ef);
}

std::vector<Vec3> Circle(Vec3 center, float radius, int points) {
    std::vector<Vec3> circle;
    // Runs to `points` inclusive, so the last point falls on the first and the line closes: 48
    // gives 49 points, 7.5 degrees apart.
    for (int i = 0; i <= points; ++i) circle.push_back(center + DirectionOfYaw(360.0f * i / points) * radius);
    return circle;
}

void BuildKits(Node& page) {
    AddTiledGround(page, "Pitch", {0, 0, 60}, {240, 240}, Vec2{grassRepeat}, GrassTexture(), {30, 30});
    AddMarking(page, {{-30, 0, 12}, {30, 0, 12}});
    // Centred on the line just drawn at z 12.
    AddMarking(page, Circle({0, 0, 12}, 9.15f, 48));
    AddMarking(page, {{-20, 0, 40}, {-20, 0, 30}, {20, 0, 30}, {20, 0, 40}});

    // One material for all three players. Each print goes into its renderer's overrides instead,
    // so that it doesn't change the others' shirts.
    const auto kit = std::make_shared<Material>(Material{.smoothness = 0.15f});
    const std::array<std::pair<const char*, int>, 3> shirts{{{"رضایی", 10}, {"", 0}, {"کریمی", 7}}};
    // Gives x of -1.45, 0 and 1.45 with yaws of -8, 0 and 8 degrees; the middle player stands 2 m
    // farther back.
    for (int i = 0; i < 3; ++i) {
        const Footballer player =
            AddFootballer(page, {i * 1.45f - 1.45f, 0, i == 1 ? 9.5f : 7.5f}, i * 8.0f - 8, kit, 0.15f + 0.3f * i);
        const auto& [name, number] = shirts[i];
        player.renderer->overrides.SetTexture("_PrintMap", ShirtPrint(name, number));
        // The one in the middle wears the shared kit as it is: his override was set, then cleared.
        if (i == 1) player.renderer->overrides.Clear();
    }

    // The path of a pass, as the kick's preview shows it on the grass.
    auto& preview = page.AddChild("Preview").Add<LineRenderer>();
    preview.alignment = LineAlignment::Flat;
    constexpr int previewPoints = 24;
    preview.SetPositionCount(previewPoints);
    for (int i = 0; i < previewPoints; ++i) {
        // Dividing by one less than the count makes the last share exactly 1, so the path runs
        // from z 6 to z 22. The sine passes its peak at a share of about 0.71, so x swings out to
        // 2.5 and comes back to about 2.
        const float share = static_cast<float>(i) / (previewPoints - 1);
        preview.SetPosition(i, {2.5f * std::sin(share * 2.2f), markingHeight, 6 + share * 16});
    }
    preview.startWidth = 0.35f;
    preview.endWidth = 0.1f;
    preview.startColor = palette::gold;
    preview.endColor = palette::gold.WithAlpha(0.2f);
}

/// A route sign at a crossroads: a board on two posts, with a canvas in the world that shows the reward and takes a
/// press.
class RouteSign final : public Component {
public:
    Handle<Node> board;
    Handle<Button> button;
    Handle<Image> tick;

protected:
    // The button must be assigned by the time this runs; AddRouteSign sets it as its last step.
    void OnWake() override {
        button->Clicked.Subscribe(*this, [this] { Choose(); });
    }

private:
    // Pressing again keeps the tick and only replays the pop.
    void Choose() {
        tick->GetNode().SetActive(true);
        // Ends a pop still under way, so that two quick presses don't leave two tweens scaling the
        // same board.
        pop.Stop();
        // Jumps to 1.15 and eases back to 1. OutBack overshoots its target, so the board dips a
        // little below its size before it settles.
        pop = TweenScale(*board, {Vec3{1.15f}, Vec3{1}, {0.4f, Ease::OutBack}});
    }

    Tween pop;
};

Node& AddSignBoard(Node& sign) {
    constexpr Color post = Rgb(0x8a8fa8);
    for (const float x : {-0.95f, 0.95f}) {
        AddMesh(sign, ToMesh(forms::Cylinder(0.06f, 2.1f, 6).Painted(post).At({x, 0, 0.06f})));
    }
    // The board is a node of its own, apart from the posts, so that RouteSign's pop scales it and
    // the canvas under it while the posts stand still.
    Node& board = sign.AddChild("Board", {0, 2.35f, 0});
    AddMesh(board, ToMesh(forms::Box({2.3f, 1.5f, 0.1f}).Painted(Rgb(0xffd23e)).At({0, -0.75f, 0.05f}) +
                          forms::Box({2.14f, 1.34f, 0.04f}).Painted(palette::button).At({0, -0.67f, -0.01f})));
    return board;
}

RouteSign& AddRouteSign(Node& page, const std::string& name, Vec3 position, float yaw, const Sprite& icon,
                        const std::string& value, float arrowTurn) {
    Node& sign = page.AddChild(name, position, Euler(0, yaw, 0));
    auto& rule = sign.Add<RouteSign>();
    rule.board = AddSignBoard(sign);
    // 380 by 240 units at 0.0055 m make 2.09 by 1.32 m, just inside the inner panel of 2.14 by
    // 1.34 m.
    Node& canvas = AddWorldCanvas(*rule.board, name + " Canvas", {380, 240}, signMetresPerUnit).GetNode();
    // Moved toward -z, the side the page is viewed from, so that the panel doesn't hide it.
    canvas.SetLocalPosition({0, -0.67f, -0.04f});

    Image& arrow = AddImage(canvas, "Arrow", At(anchors::top, {0, -40}, {66, 66}), icons::ArrowLeft());
    // The picture points left, so a turn of 0 means left, -90 ahead and 180 right.
    arrow.GetNode().SetLocalRotation(Euler(0, 0, arrowTurn));
    // An empty sprite leaves the place free; the multiplier's sign uses this to make room for a
    // badge.
    if (icon) AddImage(canvas, "Reward", At(anchors::right, {-86, -30}, {120, 120}), icon);
    Label& label = AddText(canvas, "Value", At(anchors::left, {132, -30}, {200, 110}), value,
                           lettering::title.Sized(78).In(palette::gold));
    label.style.minSize = 40;
    rule.tick = AddImage(canvas, "Chosen", At(anchors::topRight, {-40, -40}, {70, 70}), icons::Tick());
    // Hidden until Choose turns it on.
    rule.tick->GetNode().SetActive(false);
    rule.button = canvas.Add<Button>();
    return rule;
}

void BuildFog(Node& page) {
    AddDesertHaze(page, 0.028f);

    AddTiledGround(page, "Sand", {0, -0.01f, 100}, {320, 320}, Vec2{sandRepeat}, SandTexture(), {32, 32});
    AddTiledGround(page, "Road", {0, 0, 80}, {roadWidth, 200}, {roadWidth, roadRepeat}, RoadTexture(), {2, 50});
    // Sixteen steps of 9 m, from z 8 to z 143, with the fortress on one side and the scenery on
    // the other. The modulo repeats the kinds when there are fewer than steps.
    for (int i = 0; i < 16; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const float z = 8.0f + static_cast<float>(i) * 9;
        FortressKinds()[i % FortressKinds().size()].build(page.AddChild("Fortress", {side * 6.5f, 0, z}));
        SceneryKinds()[i % SceneryKinds().size()].build(page.AddChild("Scenery", {-side * 9, 0, z + 4}));
        // A soldier every other step, so that the fog is seen to take people as well.
        if (i % 2 == 0) AddNormalEnemyModel(page.AddChild("Soldier", {side * 2, 0, z + 2}, Euler(0, 180, 0)));
    }
    // A sign in the world fades with what stands around it.
    AddRouteSign(page, "Far Sign", {3.2f, 0, 30}, -12, sprites::Coin(), "250", 0);
}

void BuildSigns(Node& page) {
    AddTiledGround(page, "Sand", {0, -0.01f, 80}, {320, 320}, Vec2{sandRepeat}, SandTexture(), {32, 32});
    AddTiledGround(page, "Road", {0, 0, 14}, {roadWidth, 40}, {roadWidth, roadRepeat}, RoadTexture(), {2, 10});
    // Turned by 90 degrees, so its 60 m run along x. It is raised a centimetre because it crosses
    // the first road, and level surfaces would flicker against each other.
    Node& crossing = page.AddChild("Crossing", {0, 0.01f, 24}, Euler(0, 90, 0));
    AddTiledGround(crossing, "Road", {}, {roadWidth, 60}, {roadWidth, roadRepeat}, RoadTexture(), {2, 14});
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the side and i < 2 the near or far pair, giving one fortress for each
        // corner.
        FortressKinds()[i % FortressKinds().size()].build(
            page.AddChild("Corner", {i % 2 ? 9.0f : -9.0f, 0, i < 2 ? 15.0f : 34.0f}));
    }

    AddRouteSign(page, "Coins Sign", {-2.6f, 0, 20}, -15, sprites::Coin(), "250", 0);
    RouteSign& multiplier = AddRouteSign(page, "Multiplier Sign", {0, 0, 27}, 0, {}, "+2x", -90);
    AddRouteSign(page, "Health Sign", {2.6f, 0, 20}, 15, icons::Heart(), "30", 180);

    // The score on the screen lends its ring badge to the multiplier's sign.
    UIScore& score = AddScoreWidget(page);
    // The sign holds a single label, its value, so the search can't find a wrong one. It has to
    // come after AddRouteSign has built the canvas.
    Label& value = *multiplier.board->FindInChildren<Label>();
    // Brings the text from the left to the middle, which suits this sign because it has no reward
    // picture.
    value.GetRect().Place(Centered({180, 100}, {0, -38}));
    score.CopyMultiplierBadge(value, 150);
}

/// Enough soldiers to count the draws of a crowd of skinned bodies.
void BuildCrowd(Node& page) {
    page.Instantiate("Ground", BuildGround);
    constexpr std::array<Vec3, 6> fortresses{
        {{-3, 0, 9}, {5, 0, 26}, {-6, 0, 29}, {1, 0, 39}, {-10, 0, 47}, {10, 0, 51}}};
    for (std::size_t i = 0; i < fortresses.size(); ++i) {
        FortressKinds()[i % FortressKinds().size()].build(page.AddChild("Fortress", fortresses[i]));
        // Mirrored to the other side and pushed outward: the fortress at (-3, 0, 9) puts its
        // scenery at (4.8, 0, 10.8).
        SceneryKinds()[i % SceneryKinds().size()].build(page.AddChild("Scenery", fortresses[i] * Vec3{-1.6f, 0, 1.2f}));
    }
    constexpr std::array outfits{AddWeakEnemyModel, AddNormalEnemyModel, AddHardEnemyModel};
    // Six rows of eight, with x from -9.1 to 9.1 and z from 14 to 39. The outfits take turns, 16
    // soldiers each.
    for (int i = 0; i < crowdSize; ++i) {
        const int row = i / crowdColumns;
        const int column = i % crowdColumns;
        const Vec3 place{(static_cast<float>(column) - 3.5f) * 2.6f, 0, 14 + static_cast<float>(row) * 5};
        Node& stand = page.AddChild("Soldier", place, Euler(0, 180, 0));
        const Person person = outfits[i % outfits.size()](stand);
        // Each soldier starts 0.1 further into the clip than the one before, so that the crowd
        // doesn't move in step.
        person.animator->Play(animations::idle, 0.1f * static_cast<float>(i));
    }
}

}  // namespace

// Each entry pairs two points of view with the function that fills the page. In all five the first
// point has the smaller z, so the pages put what is to be seen toward +z and turn its face to -z.
void BuildDrawingGallery(Node& scene) {
    AddStage(scene, {{{{0, 6, -8}, {0, 0, 16}}, BuildRoad},
                     {{{0, 3.1f, 1.5f}, {0, 1.2f, 10}}, BuildKits},
                     {{{0, 2.6f, -4}, {0, 0.6f, 30}}, BuildFog},
                     {{{0, 2.7f, 7}, {0, 1.5f, 24}}, BuildSigns},
                     {{{0, 12, -12}, {0, 0, 24}}, BuildCrowd}});
}
