/*
 * Draws an interface over a black ground and reads back single pixels to see what fills, clips,
 * groups, sliced sprites and a shared atlas leave visible. Seen captures a new picture at each
 * call, so a test can change an element and look again at once.
 */
#include "support/drawing_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel black{0, 0, 0, 255};

class UIDrawingTest : public DrawingTest {
protected:
    UIDrawingTest() { AddImage(root, "Ground", Stretched(), {}, colors::black); }

    /// `offset` is from the middle of the screen.
    Pixel Seen(Vec2 offset) {
        // Ten units make one pixel, and rows count down from the top, so y is subtracted: {0, 520}
        // lies 52 rows above the middle.
        return graphics.Capture().At(FloorToInt(pictureWidth / 2.0f + offset.x / 10),
                                     FloorToInt(pictureHeight / 2.0f - offset.y / 10));
    }

    Node& root = AddCanvas(world.SceneRoot(), "Canvas").GetNode();
};

TEST_F(UIDrawingTest, FillsClipsAndGroupsLeaveTheRightPartOfAnImage) {
    Node& frame = AddElement(root, "Frame", Centered({200, 200}));
    Image& image = AddImage(frame, "Image", Centered({600, 600}), {});
    image.fillAmount = 0.3f;

    // From the top, 0.3 of a turn is 108 degrees: {250, -40} lies at about 99 and is filled, {250,
    // -130} at about 117 and is not.
    image.fill = ImageFill::Clockwise;
    EXPECT_EQ(Seen({280, 280}), white);
    EXPECT_EQ(Seen({250, -40}), white);
    EXPECT_EQ(Seen({250, -130}), black);
    EXPECT_EQ(Seen({-100, 200}), black);

    // 0.3 of 600 is 180 units, so the fill covers x from 120 to 300.
    image.fill = ImageFill::FromRight;
    EXPECT_EQ(Seen({140, 0}), white);
    EXPECT_EQ(Seen({100, 0}), black);

    image.fill = ImageFill::None;
    // The frame reaches 100 units from the middle, so 80 is inside the clip and 120 outside.
    // Half-transparent white over black gives about 128.
    frame.Add<RectClip>();
    frame.Add<CanvasGroup>().alpha = 0.5f;
    EXPECT_NEAR(Seen({0, 80}).r, 128, 2);
    EXPECT_EQ(Seen({0, 120}), black);
}

TEST_F(UIDrawingTest, ASlicedImageKeepsItsBordersAndStandsUpright) {
    Bitmap bitmap(30, 30, white);
    // The top 10 of the 30 rows are red, exactly the height of the top border.
    std::fill_n(bitmap.pixels.begin(), 30 * 10, red);
    AddImage(root, "Panel", Centered({900, 1200}),
             Sprite("Panel", Texture(bitmap), {300, 300}, SpriteBorders::All(100)));
    EXPECT_EQ(Seen({0, 520}), red);
    // The red border stays 100 units high, from 500 to 600. Plain stretching would carry it down
    // to 200 and colour this point.
    EXPECT_EQ(Seen({0, 400}), white);
    EXPECT_EQ(Seen({0, -520}), white);
}

TEST_F(UIDrawingTest, SpritesAndTextShareOneDrawAndSurviveAFullAtlas) {
    const auto addSquare = [&](Pixel color) {
        AddImage(root, "Square", Centered({200, 200}), Sprite("Square", Texture(Bitmap(390, 390, color)), {200, 200}));
    };
    graphics.Draw();
    const int drawsOfTheGround = graphics.stats.draws;
    addSquare(white);
    AddLabel(root, "Label", Centered({400, 100}, {0, 400}), "سلام").outlineWidth = 4;
    graphics.Draw();
    // The sprite and the outlined text must join the ground's draw without adding one.
    EXPECT_EQ(graphics.stats.draws, drawsOfTheGround);

    // Each square brings a texture of its own, 390 pixels a side, until the atlas runs out of
    // room. The red one comes last and must still be drawn on top.
    for (int i = 0; i < 30; ++i) addSquare(white);
    addSquare(red);
    EXPECT_EQ(Seen({0, 0}), red);
    EXPECT_EQ(Seen({0, -300}), black);
    EXPECT_GT(graphics.stats.draws, drawsOfTheGround);
}

}  // namespace
