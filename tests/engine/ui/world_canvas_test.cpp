/*
 * Checks a canvas that stands in the 3D world: that it is drawn, hidden and fogged like other
 * objects there, and that presses reach it. The drawing tests project a world point into a
 * captured picture and read its pixel; the press tests send the same kind of projection to the
 * input or to UIScene. The fixture hangs the canvas on a board node, so moving the board moves the
 * sign and its button together.
 */
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_scene.h"
#include "support/drawing_test.h"

namespace {

using enum PointerEvent::Kind;

/// A sign 10 m ahead of the camera, 4 m by 2 m at a centimetre a unit: red on its left half, a blue button on its
/// right half.
class WorldCanvasTest : public DrawingTest {
protected:
    WorldCanvasTest() {
        // Post-processing could shift the colours, and the tests compare most of them exactly.
        camera.postProcessing = false;
        Node& board = world.CreateNode("Board", {0, 0, 10});
        canvas = AddWorldCanvas(board, "Sign", {400, 200}, 0.01f);
        // An element is placed by its middle, so 100 units in from the left edge a 200-unit
        // picture fills the left half.
        AddImage(canvas->GetNode(), "Picture", At(anchors::left, {100, 0}, {200, 200}), {}, {1, 0, 0});
        Image& face = AddImage(canvas->GetNode(), "Press", At(anchors::right, {-100, 0}, {200, 200}), {}, {0, 0, 1});
        button = face.GetNode().Add<Button>();
    }

    Pixel Seen(Vec3 point) {
        const Bitmap picture = graphics.Capture();
        const Vec3 place = camera.WorldToViewportPoint(point) * Vec3(picture.width, picture.height, 0);
        // Viewport y counts up from the bottom and bitmap rows count down from the top, hence the
        // flip.
        return picture.At(FloorToInt(place.x), picture.height - 1 - FloorToInt(place.y));
    }

    Vec2 OnScreen(Vec3 point) const { return Vec2(camera.WorldToScreenPoint(point)); }

    std::string NameAt(Vec2 point) const {
        const auto element = Service<UIScene>().ElementAt(point);
        return element ? element->GetNode().name : "";
    }

    // The middles of the two halves, on a sign that reaches from -2 to 2 in x and from -1 to 1 in
    // y.
    static constexpr Vec3 left{-1, 0, 10};
    static constexpr Vec3 right{1, 0, 10};
    static constexpr Pixel red{255, 0, 0, 255};
    static constexpr Pixel blue{0, 0, 255, 255};
    Camera& camera = SpawnWith<Camera>();
    Handle<Canvas> canvas;
    Handle<Button> button;
};

TEST_F(WorldCanvasTest, StandsInTheWorldWhereItsNodeIsAndHidesBehindWhatIsNearer) {
    EXPECT_EQ(Seen(left), red);
    EXPECT_EQ(Seen(right), blue);
    // Half a metre above the sign's upper edge, where only the background is left.
    EXPECT_EQ(Seen({0, 1.5f, 10}), (Pixel{0, 0, 0, 255}));

    // A wall before its left half, and one behind its right half.
    for (const Vec3& place : {Vec3{-1, 0, 6}, Vec3{1, 0, 14}}) {
        // The ray to the left half crosses the nearer wall's depth at x = -0.6, within its -1.75
        // to -0.25. The ray to the right half meets the farther wall at x = 1.4, within 0.25 to
        // 1.75.
        AddMesh(world.CreateNode("Wall", place), Mesh::Quad(), {.shading = Shading::Unlit, .color = {0, 1, 0}})
            .GetNode()
            .SetLocalScale(Vec3{1.5f});
    }
    EXPECT_EQ(Seen(left), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(Seen(right), blue);

    canvas->SetEnabled(false);
    // With the sign gone the farther wall appears, which proves that the sign was covering it.
    EXPECT_EQ(Seen(right), (Pixel{0, 255, 0, 255}));
}

TEST_F(WorldCanvasTest, FadesIntoTheFogLikeTheWorldAroundIt) {
    auto& air = SpawnWith<Atmosphere>([](Atmosphere& made) {
        made.fogMode = FogMode::Exponential;
        made.fogDensity = 0.05f;
        made.fogColor = {0, 1, 0};
    });
    // The left half's middle is 10.05 m from the eye.
    const float left = std::exp(-air.fogDensity * Length(WorldCanvasTest::left));
    const Pixel seen = Seen(WorldCanvasTest::left);
    // exp(-0.05 × 10.05) is about 0.605, so about 154 of the red remains and the green fog adds
    // about 101.
    EXPECT_NEAR(seen.r, 255 * left, 3);
    EXPECT_NEAR(seen.g, 255 * (1 - left), 3);
    EXPECT_EQ(seen.b, 0);
}

TEST_F(WorldCanvasTest, APressReachesItsButtonAlongTheRayThroughTheFinger) {
    const auto clicks = CountRaises(button->Clicked);
    EXPECT_EQ(NameAt(OnScreen(right)), "Press");
    // The picture on the left half does not block touches, so it is seen but never found.
    EXPECT_EQ(NameAt(OnScreen(left)), "");
    EXPECT_EQ(NameAt(OnScreen({1, 1.2f, 10})), "");
    // The rectangle of an element in the world is its projection on the screen, here compared to
    // within half a unit.
    EXPECT_THAT(Vec3(RectOf(button->GetNode()).ScreenRect().Center(), 0), IsNear(Vec3(OnScreen(right), 0), 0.5f));

    Touch(Down, OnScreen(right));
    Touch(Up, OnScreen(right));
    EXPECT_EQ(*clicks, 1);

    // Turned away and moved aside, it is pressed where it now stands.
    canvas->GetNode().Parent()->SetPose({1.5f, 0, 12}, Euler(0, 40, 0));
    // Relative to the board the button's middle is at {1, 0, 0}; the board's new pose carries that
    // point to where the button now stands.
    const Vec3 moved = canvas->GetNode().Parent()->TransformPoint(right - Vec3{0, 0, 10});
    EXPECT_EQ(NameAt(OnScreen(moved)), "Press");
    EXPECT_EQ(NameAt(OnScreen(right)), "");

    // The interface on the screen comes first.
    Node& screen = AddCanvas(world.SceneRoot(), "Screen").GetNode();
    // The panel is fully transparent, yet it catches presses, because blocking does not depend on
    // what is visible.
    AddImage(screen, "Panel", Stretched(), {}, colors::clear).blocksTouches = true;
    Touch(Down, OnScreen(moved));
    Touch(Up, OnScreen(moved));
    // Still the one click from before: the panel took the second press.
    EXPECT_EQ(*clicks, 1);
    EXPECT_EQ(NameAt(OnScreen(moved)), "Panel");
}

TEST_F(WorldCanvasTest, EverythingUnderAPointComesNearestFirstAndTheTopOfASurfaceBeforeWhatItCovers) {
    // A sticker over the button, and a second sign behind the first, both catching presses.
    AddImage(button->GetNode(), "Sticker", Centered({100, 100}), {}).blocksTouches = true;
    // The far sign is 8 m by 4 m, large enough to lie behind both halves of the near one.
    Canvas& far = AddWorldCanvas(world.CreateNode("Far Board", {0, 0, 14}), "Far Sign", {800, 400}, 0.01f);
    AddImage(far.GetNode(), "Far Face", Stretched(), {}).blocksTouches = true;
    const auto names = [&](Vec3 point) {
        std::vector<std::string> found;
        for (const UIElement& element : Service<UIScene>().ElementsAt(OnScreen(point))) {
            found.push_back(element.GetNode().name);
        }
        return found;
    };
    EXPECT_THAT(names(right), testing::ElementsAre("Sticker", "Press", "Far Face"));
    // The sticker reaches 0.5 m from the button's middle and the button 1 m, so at 0.8 m only the
    // button and the far sign are left.
    EXPECT_THAT(names(right + Vec3{0.8f, 0, 0}), testing::ElementsAre("Press", "Far Face"));
    // The near picture does not catch presses, so the list goes straight to the sign behind it.
    EXPECT_THAT(names(left), testing::ElementsAre("Far Face"));
    EXPECT_EQ(NameAt(OnScreen(right)), "Sticker");

    Node& screen = AddCanvas(world.SceneRoot(), "Screen").GetNode();
    AddImage(screen, "Panel", Stretched(), {}, colors::clear).blocksTouches = true;
    // An element on the screen precedes those in the world, however near they are.
    EXPECT_THAT(names(right), testing::ElementsAre("Panel", "Sticker", "Press", "Far Face"));
}

}  // namespace
