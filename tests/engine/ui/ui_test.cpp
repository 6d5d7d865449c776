/*
 * Checks how interface elements are placed on the screen and how presses find them. The layout
 * tests compare rectangles after changes to the screen or to a node's transform; the others send
 * touches or ask UIScene what lies under a point, then count the events that buttons, pointer
 * areas and sliders raise. The expected numbers rest on a screen of 1080 by 1920 units with its
 * origin at the bottom left.
 */
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_scene.h"
#include "support/world_test.h"

namespace {

using enum PointerEvent::Kind;
constexpr Vec2 middle{540, 960};
// Outside the centred elements, but still inside a stretched one.
constexpr Vec2 corner{10, 10};

class UITest : public WorldTest {
protected:
    // An empty name means that nothing at the point catches a press.
    std::string NameAt(Vec2 point) {
        const std::optional<UIElement> element = Service<UIScene>().ElementAt(point);
        return element ? element->GetNode().name : "";
    }

    static Button& AddPlainButton(Node& parent, std::string name) {
        return AddElement(parent, std::move(name), Centered({200, 100})).Add<Button>();
    }

    Canvas& canvas = AddCanvas(world.SceneRoot(), "Canvas");
    Node& root = canvas.GetNode();
};

TEST_F(UITest, RectanglesFollowTheirAnchorsWhenTheScreenChangesEvenWhileInactive) {
    Node& panel = AddElement(root, "Panel", Stretched(10, 20, 30, 40));
    Node& badge = AddElement(panel, "Badge", At(anchors::topRight, {-5, -5}, {100, 50}, anchors::topRight));
    // The margins run left, bottom, right, top: 1080 − 30 = 1050 and 1920 − 40 = 1880. The badge
    // hangs by its own top right corner, 5 units inside that of the panel.
    EXPECT_EQ(RectOf(panel).ScreenRect(), (Rect{{10, 20}, {1050, 1880}}));
    EXPECT_EQ(badge.Position(), (Vec3{1045, 1875, 0}));

    panel.SetActive(false);
    world.screenSize.y = 2400;
    RunFrames(1);
    // The panel's top is now 2400 − 40 = 2360, so the badge ends at 2355, although its parent was
    // inactive when the screen changed.
    EXPECT_EQ(RectOf(badge).ScreenRect(), (Rect{{945, 2305}, {1045, 2355}}));
    EXPECT_EQ(RectOf(badge).AnchoredPosition(), (Vec2{-5, -5}));
}

TEST_F(UITest, TheNodesOwnTransformMovesScalesAndTurnsTheRectangle) {
    Node& box = world.Instantiate("Box", [](Node& node) { AddRect(node, At(anchors::bottomLeft, {}, {200, 100})); });
    box.SetParent(&root);
    TweenPosition(box, {.to{300, 400, 0}}).Complete();
    EXPECT_EQ(RectOf(box).AnchoredPosition(), (Vec2{300, 400}));

    box.SetLocalScale(2);
    box.SetLocalRotation(Euler(0, 0, 90));
    // Doubled and given a quarter turn about its middle, the box covers x 200 to 400 and y 200 to
    // 600. Without the turn both answers would be the other way round.
    EXPECT_TRUE(RectOf(box).ContainsScreenPoint({300, 590}));
    EXPECT_FALSE(RectOf(box).ContainsScreenPoint({410, 400}));

    box.SetLocalRotation(Euler(0, 60, 0));
    // The doubled width of 400, turned 60 degrees away, appears as 400 × 0.5 = 200.
    EXPECT_NEAR(RectOf(box).ScreenRect().Width(), 200, 0.01f);
    box.SetLocalScale(0);
    // A box scaled to nothing cannot be mapped back from the screen, so it must not contain even
    // its own position.
    EXPECT_FALSE(RectOf(box).ContainsScreenPoint({300, 400}));
}

TEST_F(UITest, APressGoesToTheTopmostElementThatCatchesIt) {
    Canvas& above = AddCanvas(world.SceneRoot(), "Above", 1);
    Image& backdrop = AddImage(above.GetNode(), "Backdrop", Stretched(), {});
    AddPlainButton(root, "Under");
    Node& frame = AddElement(root, "Frame", Centered({50, 50}));
    AddPlainButton(frame, "Over");
    // The backdrop lies above but does not block touches yet, so the press passes through it.
    EXPECT_EQ(NameAt(middle), "Over");

    backdrop.blocksTouches = true;
    EXPECT_EQ(NameAt(middle), "Backdrop");
    above.SetEnabled(false);

    // The clip cuts the 200-unit button down to the 50-unit frame, so 60 units to the side the
    // press falls through to the one below.
    frame.Add<RectClip>();
    EXPECT_EQ(NameAt(middle), "Over");
    EXPECT_EQ(NameAt(middle + Vec2{60, 0}), "Under");

    // The group speaks for its children too, so the button in the frame stops catching presses.
    frame.Add<CanvasGroup>().blocksTouches = false;
    EXPECT_EQ(NameAt(middle), "Under");
    EXPECT_EQ(NameAt(corner), "");
}

TEST_F(UITest, EverythingUnderAPointComesTopmostFirstAcrossCanvases) {
    Canvas& above = AddCanvas(world.SceneRoot(), "Above", 1);
    AddImage(above.GetNode(), "Backdrop", Stretched(), {}).blocksTouches = true;
    AddPlainButton(root, "Under");
    AddPlainButton(root, "Over");
    AddImage(root, "Picture", Centered({50, 50}), {});  // shown, but lets presses through

    const auto names = [&](Vec2 point) {
        std::vector<std::string> found;
        for (const UIElement& element : Service<UIScene>().ElementsAt(point)) found.push_back(element.GetNode().name);
        return found;
    };
    // The canvas with the higher order comes first; within one canvas, the element added later
    // precedes the earlier one.
    EXPECT_THAT(names(middle), testing::ElementsAre("Backdrop", "Over", "Under"));
    EXPECT_THAT(names(corner), testing::ElementsAre("Backdrop"));
    above.SetEnabled(false);
    EXPECT_THAT(names(corner), testing::IsEmpty());
}

TEST_F(UITest, AButtonClicksOnlyWhenItsOwnFingerIsLiftedOverIt) {
    Button& button = AddPlainButton(root, "Button");
    button.face = AddElement(button.GetNode(), "Face");
    const auto clicks = CountRaises(button.Clicked);

    Touch(Down, middle);
    // A second finger goes down and up over the button while the first still holds it. That must
    // neither click nor let the face rise.
    Touch(Down, middle, 1);
    Touch(Up, middle, 1);
    EXPECT_LT(button.face->Position().y, middle.y);
    Touch(Up, corner);
    EXPECT_EQ(button.face->Position().y, middle.y);

    Touch(Down, middle);
    // The press is ended while the finger is over the button, and still no click may follow.
    Service<Input>().ReleaseAll();
    RunFrames(1);

    auto& group = root.Add<CanvasGroup>();
    Touch(Down, middle);
    // The group is switched off between press and lift, which must cancel the click.
    group.interactable = false;
    Touch(Up, middle);
    EXPECT_EQ(*clicks, 0);

    group.interactable = true;
    // The press goes straight to Input and no frame is run here before the lift is sent; the pair
    // must still count as a click.
    Service<Input>().Push({Down, 0, middle});
    Touch(Up, middle);
    EXPECT_EQ(*clicks, 1);
}

TEST_F(UITest, DragAndReleaseReachTheElementThatTookThePressAfterItWasHidden) {
    auto& area = AddElement(root, "Area", Centered({100, 100})).Add<PointerArea>();
    const auto presses = CountRaises(area.Pressed);
    const auto drags = CountRaises(area.Dragged);
    const auto releases = CountRaises(area.Released);

    Touch(Down, middle);
    // The area took the press before its canvas was hidden, so the move and the lift still belong
    // to it. The second press finds nothing, which leaves one event of each kind.
    canvas.SetEnabled(false);
    Touch(Move, corner);
    Touch(Up, corner);
    Touch(Down, middle);
    Touch(Up, middle);
    EXPECT_EQ(std::tuple(*presses, *drags, *releases), std::tuple(1, 1, 1));
}

TEST_F(UITest, ASliderGrowsFromTheRightAndReportsOnlyNewValues) {
    auto& slider = AddElement(root, "Slider", Centered({400, 100})).Add<Slider>();
    slider.fill = RectOf(AddElement(slider.GetNode(), "Fill"));
    slider.SetRange(0, 4, /*whole=*/true);
    std::vector<float> values;
    slider.ValueChanged.Subscribe([&](float value) { values.push_back(value); });

    // The slider spans x 340 to 740. The touch at 630 is 110 units from the right edge, 110 / 400
    // × 4 = 1.1, which rounds to 1, so the fill takes the rightmost quarter.
    Touch(Down, middle + Vec2{90, 0});
    EXPECT_EQ(slider.fill->ScreenRect(), (Rect{{640, 910}, {740, 1010}}));
    // At 650 the value is 0.9, which rounds to 1 again, so nothing is reported.
    Touch(Move, middle + Vec2{110, 0});
    // The corner is far past the left edge, so the value stops at the maximum of 4.
    Touch(Move, corner);
    slider.SetValueWithoutNotify(2);
    EXPECT_THAT(values, testing::ElementsAre(1, 4));
}

}  // namespace
