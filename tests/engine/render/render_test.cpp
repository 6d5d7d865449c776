/*
 * Checks drawing by placing objects in a world, capturing a picture and reading single pixels
 * back; the camera, mesh and bitmap tests come first and need no such capture. The others share a
 * fixture with a white floor seen from above and lit to full white, so a tinted, shadowed or
 * missing object shows as a departure from white. ColorAt turns a world point into the pixel that
 * shows it and captures anew with each call, so a changed setting shows in the next reading.
 */
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/drawing_test.h"

namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ProjectsPointsAndCastsRaysBackThroughThem) {
    auto& camera = SpawnWith<Camera>([](Camera& made) { made.fieldOfView = 90; });
    camera.GetNode().SetPose({0, 5, 0}, Euler(0, 90, 0));

    // Turned 90 degrees, the camera looks along +x. With a 90 degree field the upper edge rises as
    // fast as the depth grows, so 10 m up at 10 m ahead lands on the top edge, 1920, in the middle
    // of a 1080 wide screen; z carries the depth.
    EXPECT_THAT(camera.WorldToScreenPoint({10, 15, 0}), IsNear(Vec3{540, 1920, 10}, 0.01f));
    // The camera's right is -z here, so z = -1 falls in the right half.
    EXPECT_GT(camera.WorldToViewportPoint({10, 5, -1}).x, 0.5f);
    EXPECT_LT(camera.WorldToViewportPoint({-10, 5, 0}).z, 0);

    const Vec3 point{20, 2, 3};
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
    EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point, 1e-3f));
    EXPECT_TRUE(camera.GetFrustum().Touches(point, 0));
    // At depth 20 the half width is 20 x 1080 / 1920 = 11.25 m, so z = 3 is inside and z = 12 just
    // outside.
    EXPECT_FALSE(camera.GetFrustum().Touches({20, 2, 12}, 0));
}

using MeshTest = WorldTest;

TEST_F(MeshTest, RefusesBrokenListsAndLeavesAnEmptyMeshUnset) {
    EXPECT_THROW(Mesh({.positions = {{}, {}}, .indices = {0, 1, 2}}), std::invalid_argument);
    // The indices are in range here; the weight fails, as there is no bind pose for it to refer
    // to.
    EXPECT_THROW(Mesh({.positions = {{}}, .indices = {0, 0, 0}, .weights = {{}}}), std::invalid_argument);
    EXPECT_FALSE(Mesh(MeshData{}));
}

TEST_F(MeshTest, ChangingOnesOwnMaterialLeavesTheSharedOneAlone) {
    auto& first = SpawnWith<MeshRenderer>();
    auto& second = SpawnWith<MeshRenderer>();
    first.sharedMaterials = second.sharedMaterials = {std::make_shared<Material>(Material{.smoothness = 0.5f})};

    first.OwnMaterial().color = colors::black;

    EXPECT_EQ(first.GetMaterial().smoothness, 0.5f);
    EXPECT_EQ(second.GetMaterial().color, colors::white);
}

TEST(BitmapTest, ADrawingComesAtTheSizeAskedForAndEncodesAsPng) {
    const Bitmap drawn =
        Bitmap::FromSvg(R"(<svg width="4" height="2"><rect width="4" height="1" fill="#ff0000"/></svg>)", 16, 8);

    ASSERT_EQ(drawn.width, 16);
    // The 4 x 2 drawing is enlarged four times, so the red rectangle fills rows 0 to 3, counted
    // from the top, and rows 4 to 7 stay transparent.
    EXPECT_EQ(drawn.At(8, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(drawn.At(8, 6).a, 0);
    EXPECT_THAT(drawn.EncodePng(), testing::AllOf(testing::StartsWith("\x89PNG"), testing::HasSubstr("IEND")));
    EXPECT_THROW(drawn.SavePng("/no such folder/a.png"), std::runtime_error);
}

/// A white floor under half a unit each of sun and ambient light, seen from straight above.
class WorldDrawingTest : public DrawingTest {
protected:
    // Sun and ambient light add up to 0.5 + 0.5 = 1 on a white surface facing up. The members
    // declared below are already built when this body runs, so it can pose them.
    WorldDrawingTest() {
        camera.GetNode().SetPose({0, 20, 0}, downward);
        camera.postProcessing = false;
        sun.color = colors::white;
        sun.intensity = 0.5f;
        sun.GetNode().SetRotation(downward);
        air.ambientSky = colors::white.Shaded(0.5f);
        AddTile({}, 40);
    }

    // A tile meant to be seen against the floor needs a little height, such as 0.01, or the two
    // would lie in one plane.
    MeshRenderer& AddTile(Vec3 position, float size, Color color = colors::white) {
        Node& node = world.CreateNode("Tile", position);
        node.SetLocalTransform(position, downward, Vec3{size});
        return AddMesh(node, Mesh::Quad(), {.color = color});
    }

    // Gives the colour, 0 to 1 a channel, of whatever is drawn where the point appears. The point
    // must lie in view, since the pixel is not checked against the picture's bounds here.
    Vec3 ColorAt(Vec3 point) {
        const Bitmap picture = graphics.Capture();
        const Vec3 place = camera.WorldToViewportPoint(point) * Vec3(picture.width, picture.height, 0);
        // Viewport y grows upward and picture rows grow downward, so the row is flipped: y = 0
        // reads the last row, height - 1.
        const Pixel pixel = picture.At(FloorToInt(place.x), picture.height - 1 - FloorToInt(place.y));
        return Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
    }

    static constexpr float tolerance = 0.03f;
    const Quat downward = Euler(90, 0, 0);
    Camera& camera = SpawnWith<Camera>();
    SunLight& sun = SpawnWith<SunLight>();
    Atmosphere& air = SpawnWith<Atmosphere>();
};

TEST_F(WorldDrawingTest, AnUnseenCasterTakesTheSunAwayUnlessShadowsAreOff) {
    MeshRenderer& roof = AddTile({2, 3, 4}, 2, colors::black);
    // The roof is black so that, were it drawn itself, the point below it would read 0 and not the
    // 0.5 that ambient light alone leaves.
    roof.shadowCasting = ShadowCasting::ShadowsOnly;

    EXPECT_THAT(ColorAt({-2, 0, 4}), IsNear(Vec3{1}, tolerance));
    EXPECT_THAT(ColorAt({2, 0, 4}), IsNear(Vec3{0.5f}, tolerance));

    Service<QualitySettings>().shadows = false;
    Service<QualitySettings>().pipeline = {.multisampling = 1, .renderScale = 0.75f};
    EXPECT_THAT(ColorAt({2, 0, 4}), IsNear(Vec3{1}, tolerance));
}

TEST_F(WorldDrawingTest, TheInterfaceStaysSharpWhenTheWorldIsDrawnSmaller) {
    Service<QualitySettings>().pipeline = {.multisampling = 1, .renderScale = 0.25f};
    AddImage(AddCanvas(world.SceneRoot(), "Canvas").GetNode(), "Line", Centered({20, 400}), {}, {1, 0, 0});

    const Bitmap picture = graphics.Capture();
    const auto seen = [&](int x) { return picture.At(x, pictureHeight / 2); };
    // The line is two pixels wide. At a quarter of the scale one world pixel spans four picture
    // pixels, so a line drawn with the world would spread into its neighbours.
    EXPECT_EQ(seen(pictureWidth / 2 - 1), seen(pictureWidth / 2));
    EXPECT_EQ(seen(pictureWidth / 2), (Pixel{255, 0, 0, 255}));
    for (const int x : {pictureWidth / 2 - 2, pictureWidth / 2 + 1}) EXPECT_GT(seen(x).g, 200) << x;
}

TEST_F(WorldDrawingTest, CopiesShareADrawAndWhatIsOutOfViewCostsNone) {
    graphics.Draw();
    // Copied, since the next capture replaces the counts, which cover one frame.
    const DrawStats before = graphics.stats;
    for (const float x : {-2.0f, 2.0f, 500.0f}) AddTile({x, 0.01f, 0}, 1, {x > 0 ? 1.0f : 0.0f, 0, 1});

    EXPECT_THAT(ColorAt({-2, 0, 0}), IsNear(Vec3{0, 0, 1}, tolerance));
    EXPECT_THAT(ColorAt({2, 0, 0}), IsNear(Vec3{1, 0, 1}, tolerance));
    // The tiles use the floor's mesh and differ only in place, size and colour, so the draw count
    // stands still. Two visible tiles of two triangles add 4; the one at x = 500 adds none.
    EXPECT_EQ(graphics.stats.draws, before.draws);
    EXPECT_EQ(graphics.stats.triangles, before.triangles + 4);
}

TEST_F(WorldDrawingTest, ASkinFollowsItsBoneAndFades) {
    MeshData data = Mesh::Quad().Data();
    // One default weight goes with each position, and a bind pose for them to refer to; as the
    // identity, it takes the vertices as lying in the bone's space.
    data.weights.resize(data.positions.size());
    data.bindPoses = {Mat4()};
    Node& bone = world.CreateNode("Bone");
    auto& skin = SpawnWith<SkinnedMeshRenderer>();
    // The skin's own node is far out of view, so a correct picture shows that the bone alone
    // decides where it is drawn.
    skin.GetNode().SetPosition({500, 0, 0});
    skin.mesh = Mesh(data);
    skin.bones = {bone};
    skin.OwnMaterial().color = {1, 0, 0, 0.25f};

    bone.SetPose({-3, 1, -5}, downward);

    EXPECT_THAT(ColorAt(bone.Position()), IsNear(Vec3{1, 0.75f, 0.75f}, tolerance));
}

TEST_F(WorldDrawingTest, PartsOnOneSkeletonFollowItAndShowByNameAndABonesMeshCanBeSwapped) {
    // Two parts of an outfit skinned to the one bone, 2 m to either side of it, and a mesh carried by a child bone.
    const auto quadAt = [](float x, bool skinned) {
        MeshData data = Mesh::Quad().Data();
        for (Vec3& position : data.positions) position.x += x;
        if (skinned) data.weights.resize(data.positions.size());
        if (skinned) data.bindPoses = {Mat4()};
        return Mesh(data);
    };
    Node& model = world.CreateNode("Model", {500, 0, 0});
    Node& bone = model.AddChild("Spine");
    Node& hand = bone.AddChild("Hand", {0, 3, 0});
    for (const auto& [name, x, color] : {std::tuple{"Head", 2.0f, Color{1, 0, 0}}, {"Legs", -2.0f, Color{0, 1, 0}}}) {
        auto& part = model.AddChild(name).Add<SkinnedMeshRenderer>();
        part.mesh = quadAt(x, true);
        part.bones = {bone};
        part.OwnMaterial().color = color;
    }
    MeshRenderer& held = AddMesh(hand, quadAt(0, false), {.color = {0, 0, 1}});

    bone.SetPose({-3, 1, -5}, downward);
    // The bone's turn carries local y to world z, so the hand's offset of 3 puts its mesh at z =
    // -5 + 3 = -2. The parts keep their x offsets: -3 + 2 = -1 and -3 - 2 = -5.
    EXPECT_THAT(ColorAt({-1, 1, -5}), IsNear(Vec3{1, 0, 0}, tolerance));
    EXPECT_THAT(ColorAt({-5, 1, -5}), IsNear(Vec3{0, 1, 0}, tolerance));
    EXPECT_THAT(ColorAt({-3, 1, -2}), IsNear(Vec3{0, 0, 1}, tolerance));

    model.GetChild("Legs").SetActive(false);
    // The new mesh lies 4 further along x, at -3 + 4 = 1, so its old place must show bare floor.
    held.mesh = quadAt(4, false);
    EXPECT_THAT(ColorAt({-1, 1, -5}), IsNear(Vec3{1, 0, 0}, tolerance));
    EXPECT_THAT(ColorAt({-5, 1, -5}), IsNear(Vec3{1}, tolerance));
    EXPECT_THAT(ColorAt({-3, 1, -2}), IsNear(Vec3{1}, tolerance));
    EXPECT_THAT(ColorAt({1, 1, -2}), IsNear(Vec3{0, 0, 1}, tolerance));
}

TEST_F(WorldDrawingTest, ASpriteStandsUprightAndPointLightsObeyTheirLimit) {
    Bitmap picture(1, 8, Pixel{0, 0, 255, 255});
    for (int y = 0; y < 4; ++y) picture.At(0, y) = {255, 0, 0, 255};
    auto& sprite = SpawnWith<SpriteRenderer>();
    sprite.sprite = Sprite("Flag", Texture(picture), {1, 8});
    sprite.size = {2, 4};
    sprite.GetNode().SetPose({0, 0.01f, 0}, downward);
    // The sprite spans z from -2 to 2 with its top at +z, so 1.5 is an eighth of the way down and
    // red; upside down it would read blue.
    EXPECT_THAT(ColorAt({0, 0, 1.5f}), IsNear(Vec3{1, 0, 0}, tolerance));

    sun.SetEnabled(false);
    AddTile({0, 0.01f, -6}, 2);
    SpawnWith<PointLight>().GetNode().SetPosition({0, 1, -6});
    EXPECT_GT(ColorAt({0, 0, -6}).x, 0.9f);
    Service<QualitySettings>().pipeline.additionalLights = 0;
    EXPECT_THAT(ColorAt({0, 0, -6}), IsNear(Vec3{0.5f}, tolerance));
}

/// Red and blue halves, side by side.
Texture HalvesTexture(TextureWrap wrap) {
    Bitmap picture(8, 1, Pixel{255, 0, 0, 255});
    for (int x = 4; x < 8; ++x) picture.At(x, 0) = {0, 0, 255, 255};
    return Texture(picture, wrap);
}

TEST_F(WorldDrawingTest, ATiledTextureRepeatsAndShiftsByItsScaleAndOffset) {
    MeshRenderer& tile = AddTile({0, 0.01f, 0}, 8);
    tile.OwnMaterial().texture = HalvesTexture(TextureWrap::Repeat);
    const auto seen = [&](float share) { return ColorAt({-4 + 8 * share, 0, 0}); };
    constexpr Vec3 red{1, 0, 0};
    constexpr Vec3 blue{0, 0, 1};

    // The vector holds the scale in x and y, then the offset. At scale 2 a share of 0.125 reads
    // 0.25, red, and 0.625 reads 1.25, which wraps to 0.25 and is red again; 0.375 reads 0.75,
    // blue.
    ASSERT_TRUE(tile.OwnMaterial().SetVector("_BaseMap_ST", {2, 1, 0, 0}));
    for (const float share : {0.125f, 0.625f}) EXPECT_THAT(seen(share), IsNear(red, tolerance)) << share;
    for (const float share : {0.375f, 0.875f}) EXPECT_THAT(seen(share), IsNear(blue, tolerance)) << share;

    // Half a period on: uv 0.0625 is read at 0.625.
    tile.OwnMaterial().SetVector("_BaseMap_ST", {2, 1, 0.5f, 0});
    EXPECT_EQ(tile.GetMaterial().GetVector("_BaseMap_ST"), Vec4(2, 1, 0.5f, 0));
    EXPECT_THAT(seen(0.125f), IsNear(blue, tolerance));
    EXPECT_THAT(seen(0.375f), IsNear(red, tolerance));

    // A texture that does not repeat stretches its edge beyond the first period.
    tile.OwnMaterial().texture = HalvesTexture(TextureWrap::Clamp);
    tile.OwnMaterial().SetVector("_BaseMap_ST", {2, 1, 0, 0});
    // Share 0.625 reads 1.25, held at the blue edge; under Repeat the same point was red.
    EXPECT_THAT(seen(0.625f), IsNear(blue, tolerance));
}

TEST_F(WorldDrawingTest, AnOverrideShowsOnOneBodyOfASharedMaterialAndClears) {
    MeshData data = Mesh::Quad().Data();
    data.weights.resize(data.positions.size());
    data.bindPoses = {Mat4()};
    const Mesh quad(data);
    const auto shared = std::make_shared<Material>();
    const auto addBody = [&](Vec3 position) -> SkinnedMeshRenderer& {
        Node& bone = world.CreateNode("Bone");
        bone.SetLocalTransform(position, downward, Vec3{2});
        return SpawnWith<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& body) {
            body.mesh = quad;
            body.bones = {bone};
            body.sharedMaterials = {shared};
        });
    };
    SkinnedMeshRenderer& first = addBody({-3, 0.01f, 0});
    SkinnedMeshRenderer& second = addBody({3, 0.01f, 0});
    constexpr Vec3 white{1};
    constexpr Vec3 red{1, 0, 0};

    first.overrides.SetTexture("_PrintMap", Texture(Bitmap(1, 1, Pixel{255, 0, 0, 255})));
    second.overrides.SetColor("_Color", {1, 1, 1, 0.5f});
    EXPECT_THAT(ColorAt({-3, 0, 0}), IsNear(red, tolerance));
    EXPECT_THAT(ColorAt({3, 0, 0}), IsNear(white, tolerance));  // half of white over white
    EXPECT_FALSE(shared->print);
    EXPECT_EQ(shared->color, colors::white);

    // Lettering lies over the body's colour, whatever that is, by the print's alpha.
    shared->color = {0, 0, 1};
    // The earlier colour override has to go first, or it would hide the shared material's new
    // blue.
    second.overrides.Clear();
    second.overrides.SetTexture("_PrintMap", Texture(Bitmap(1, 1, Pixel{255, 255, 255, 128})));
    EXPECT_THAT(ColorAt({-3, 0, 0}), IsNear(red, tolerance));
    EXPECT_THAT(ColorAt({3, 0, 0}), IsNear(Vec3(0.5f, 0.5f, 1), tolerance));

    first.overrides.Clear();
    second.overrides.Clear();
    for (const float x : {-3.0f, 3.0f}) EXPECT_THAT(ColorAt({x, 0, 0}), IsNear(Vec3{0, 0, 1}, tolerance)) << x;
}

TEST_F(WorldDrawingTest, ExponentialFogLeavesExpOfMinusDensityTimesDistance) {
    air.fogMode = FogMode::Exponential;
    air.fogColor = {0, 0, 1};
    AddTile({0, 0.01f, 0}, 1);      // small, since fog is worked out at the corners
    constexpr float distance = 20;  // metres from the camera, like the tile's corners within 0.02 m

    for (const float density : {0.0f, 0.02f, 0.05f}) {
        air.fogDensity = density;
        // The white tile and the fog both have full blue, so only red and green fall: density 0.02
        // leaves exp(-0.4) = 0.67 and 0.05 leaves exp(-1) = 0.37.
        const float left = std::exp(-density * distance);
        EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(Vec3(left, left, 1), tolerance)) << density;
    }
    // A negative density has to act as no fog; put into the formula, -1 would give exp(20).
    air.fogDensity = -1;
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(Vec3{1}, tolerance));
}

TEST_F(WorldDrawingTest, ALineTakesItsPointsAndWidthsAndLiesWholeJustOverTheGround) {
    auto& line = SpawnWith<LineRenderer>([](LineRenderer& made) {
        made.startWidth = 4;
        made.endWidth = 0.4f;
        made.startColor = made.endColor = {1, 0, 0};
    });
    line.SetPositionCount(3);
    for (int i = 0; i < 3; ++i) line.SetPosition(i, {i * 6.0f - 6, 0.03f, 0});
    constexpr Vec3 red{1, 0, 0};
    constexpr Vec3 white{1};

    // 1.2 m off the line: inside where it is 3.64 m wide, outside where it is 0.76 m.
    EXPECT_THAT(ColorAt({-4.8f, 0, 1.2f}), IsNear(red, tolerance));
    EXPECT_THAT(ColorAt({4.8f, 0, 1.2f}), IsNear(white, tolerance));
    line.alignment = LineAlignment::Flat;
    EXPECT_THAT(ColorAt({-4.8f, 0, -1.2f}), IsNear(red, tolerance));
    EXPECT_THAT(ColorAt({4.8f, 0, 0}), IsNear(red, tolerance));
    // One point makes no segment, so nothing is drawn and the floor shows.
    line.SetPositionCount(1);
    EXPECT_THAT(ColorAt({-4.8f, 0, 0}), IsNear(white, tolerance));

    // Three centimetres over a vast floor, along the view and seen almost edge on, it shows all the way.
    AddTile({0, 0, 150}, 400);
    // The fog is moved beyond the floor's far edge, since the pixels below are compared exactly.
    air.fogStart = 1000;
    air.fogEnd = 2000;
    camera.GetNode().SetPose({0, 2, -5}, LookRotation(Vec3{0, -2, 105}));
    line.SetPositionCount(2);
    line.SetPosition(0, {0, 0.03f, 0});
    line.SetPosition(1, {0, 0.03f, 150});
    line.startWidth = line.endWidth = 2;
    const Bitmap picture = graphics.Capture();
    for (const float z : {5.0f, 20.0f, 50.0f, 100.0f, 140.0f}) {
        const Vec3 place = camera.WorldToViewportPoint({0, 0, z}) * Vec3(picture.width, picture.height, 0);
        const Pixel pixel = picture.At(FloorToInt(place.x), picture.height - 1 - FloorToInt(place.y));
        EXPECT_EQ(pixel, (Pixel{255, 0, 0, 255})) << z;
    }
}

TEST_F(WorldDrawingTest, ATwoPointBeamNarrowsAndFadesTowardItsEnd) {
    // As a sight's beam: a quarter of its width and no colour left at the far end.
    auto& beam = SpawnWith<LineRenderer>([](LineRenderer& made) {
        made.alignment = LineAlignment::Flat;
        made.startWidth = 1;
        made.endWidth = 0.25f;
        made.startColor = {1, 0, 0, 0.8f};
        made.endColor = {1, 0, 0, 0};
    });
    beam.SetPositions(std::vector<Vec3>{{-6, 0.03f, 0}, {6, 0.03f, 0}});

    for (const float x : {-5.4f, 0.0f, 3.0f}) {
        // Alpha falls in a line from 0.8 at x = -6 to 0 at x = 6: 0.76 at -5.4, 0.4 at 0 and 0.2
        // at 3. Red over white then leaves 1 - alpha in green and blue.
        const float alpha = 0.8f * (6 - x) / 12;
        EXPECT_THAT(ColorAt({x, 0, 0}), IsNear(Vec3(1, 1 - alpha, 1 - alpha), tolerance)) << x;
    }
    // Half of 0.625 is 0.3125, so 0.2 off the middle is inside and 0.4 outside.
    EXPECT_THAT(ColorAt({0, 0, 0.2f}), IsNear(Vec3(1, 0.6f, 0.6f), tolerance));  // 0.625 m wide there
    EXPECT_THAT(ColorAt({0, 0, 0.4f}), IsNear(Vec3{1}, tolerance));
    EXPECT_THAT(ColorAt({-5.4f, 0, 0.36f}), IsNear(Vec3(1, 0.24f, 0.24f), tolerance));  // 0.96 m wide there
}

}  // namespace
