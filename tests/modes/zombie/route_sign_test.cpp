/*
 * Builds one route sign by hand and checks what it displays, how it lays that out and when it can
 * be hit. Set() takes a reward, the settings to roll its value from, a side and a multiplier
 * bonus, and is called repeatedly on the same sign, so the tests also cover what one reward must
 * undo from the one before. The layout expected for a sign with both icon and number is the one
 * the fixture gave it.
 */
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "modes/zombie/run/zombie_route_sign.h"
#include "modes/zombie/run/zombie_stage_settings.h"
#include "support/world_test.h"

namespace {

class ZombieRouteSignTest : public WorldTest {
protected:
    ZombieRouteSignTest() {
        Node& node = world.CreateNode("Sign");
        Node& arrow = node.AddChild("Arrow");
        Node& box = node.AddChild("Hit Box");
        Image& image = AddImage(node, "Icon", Centered({120, 120}, iconAt), {});
        Label& text = AddLabel(node, "Label", Centered({300, 120}, labelAt), "", TextStyle{.size = 50});
        node.AddChild("Backdrop");  // drawn before the icon until a sign moves it
        image.GetNode().SetSiblingIndex(2);
        sign = node.Add<ZombieRouteSign>([&](ZombieRouteSign& board) {
            board.hitArea = AddBoxCollider(box, {2.4f, 1.6f, 0.1f});
            board.label = text;
            board.icon = image;
            board.icons = {Sprite{}, Sprite{}, Sprite{}, Sprite{}};
            board.directionArrow = arrow;
        });
    }

    Node& Icon() const { return sign->icon->GetNode(); }
    Node& Text() const { return sign->label->GetNode(); }
    Vec2 PlaceOf(const Node& node) const { return node.Get<UIRect>().AnchoredPosition(); }

    // Initialised before the constructor body runs, which places the icon and the label with them.
    const Vec2 iconAt{-90, 0}, labelAt{60, 0};
    ZombieStageSettings settings;
    Handle<ZombieRouteSign> sign;
};

TEST_F(ZombieRouteSignTest, AValueSignShowsItsIconAndAPlainNumberDrawnFromItsChoices) {
    sign->Set(ZombieReward::Coins, settings, -1, 0);
    // The value is drawn at random from the list, so the test asks for membership and not for one
    // number.
    EXPECT_THAT(settings.coinRewards, testing::Contains(sign->RewardValue()));
    EXPECT_EQ(sign->label->text, std::to_string(sign->RewardValue()));
    EXPECT_TRUE(Icon().IsActiveSelf());
    // The fixture put the icon at index 2; Set() moves it to the first place among its siblings.
    EXPECT_EQ(Icon().SiblingIndex(), 0);
    EXPECT_EQ(PlaceOf(Icon()), iconAt);
    EXPECT_EQ(PlaceOf(Text()), labelAt);
    EXPECT_EQ(sign->ExitSide(), -1);
    // The arrow turns anticlockwise, as seen by the player, to point left.
    EXPECT_THAT(sign->directionArrow->LocalRotation() * axis::up, IsNear(Vec3{-1, 0, 0}, 1e-4f));

    // A list of one choice makes the roll certain.
    settings.magazineRewards = {3};
    sign->Set(ZombieReward::Magazine, settings, 1, 0);
    EXPECT_EQ(sign->RewardValue(), 3);
    EXPECT_EQ(sign->label->text, "3");
    EXPECT_THAT(sign->directionArrow->LocalRotation() * axis::up, IsNear(Vec3{1, 0, 0}, 1e-4f));
}

TEST_F(ZombieRouteSignTest, AMultiplierSignReadsItsBonusInASmallerTextWithNoIconAndAReloadSignShowsOnlyItsIcon) {
    sign->Set(ZombieReward::Multiplier, settings, 0, 2);
    EXPECT_EQ(sign->RewardValue(), 2);
    EXPECT_EQ(sign->label->text, "+2x");
    // The fixture's text size is 50, so the bonus is drawn at 0.62 × 50 = 31.
    EXPECT_FLOAT_EQ(sign->label->style.size, 0.62f * 50);
    EXPECT_EQ(PlaceOf(Text()), Vec2{});
    EXPECT_FALSE(Icon().IsActiveSelf());

    sign->Set(ZombieReward::Reload, settings, 0, 0);
    EXPECT_EQ(sign->RewardValue(), 0);
    EXPECT_FALSE(Text().IsActiveSelf());
    EXPECT_TRUE(Icon().IsActiveSelf());
    EXPECT_EQ(PlaceOf(Icon()), Vec2{});

    // Follows a smaller, centred text and then a hidden one. Size, place and visibility must all
    // come back, and the size must be the original 50, not one scaled from 31.
    sign->Set(ZombieReward::Health, settings, 0, 0);
    EXPECT_TRUE(Text().IsActiveSelf());
    EXPECT_FLOAT_EQ(sign->label->style.size, 50);
    EXPECT_EQ(PlaceOf(Text()), labelAt);
}

TEST_F(ZombieRouteSignTest, ARollOfNoChoicesOrOfANegativeOneGivesNothing) {
    EXPECT_EQ(ZombieRouteSign::Roll({}), 0);
    // A negative choice is raised to zero, so a sign cannot take anything away.
    EXPECT_EQ(ZombieRouteSign::Roll({-40}), 0);
    EXPECT_EQ(ZombieRouteSign::Roll({40}), 40);
}

TEST_F(ZombieRouteSignTest, ASignCannotBeShotUntilItHasGrownToItsFullSize) {
    // Full size is the scale the node has when Reveal() is called, here 0.8 and not 1, so the
    // scale must be set first.
    sign->GetNode().SetLocalScale(0.8f);
    sign->Reveal(0.17f);
    EXPECT_EQ(sign->GetNode().LocalScale(), Vec3{0});
    EXPECT_FALSE(sign->hitArea->IsEnabled());
    // The hit box must still be off after 0.5 s and on after 0.7 s in total, so growth has to end
    // between the two.
    RunFor(0.5f);
    EXPECT_FALSE(sign->hitArea->IsEnabled());
    RunFor(0.2f);
    EXPECT_TRUE(sign->hitArea->IsEnabled());
    EXPECT_THAT(sign->GetNode().LocalScale(), IsNear(Vec3{0.8f}, 1e-4f));
}

}  // namespace
