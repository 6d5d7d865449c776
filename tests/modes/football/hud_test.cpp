/*
 * Drives the match display and its panels without a match: labels, images and records are built by
 * hand, a method is called, and the text, colour, scale or visibility it leaves is read back.
 * Animations are stepped with RunFor, so their checks sit at chosen moments of growing, holding
 * and shrinking. Records go from RecordGoal into four variables, and from there to the stored
 * preferences and the records panel.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/variables/variable_so.h"
#include "modes/football/match/football_match_hud.h"
#include "modes/football/match/football_opponent_so.h"
#include "modes/football/match/football_records_so.h"
#include "modes/round/ui_missile.h"
#include "support/world_test.h"

namespace {

constexpr Color white{1, 1, 1, 1};
// The colour of a score label while it pops; at rest it is white.
constexpr Color green{0.25f, 1, 0.38f, 1};

/// The four records under their stored names, none recorded yet.
struct Records {
    IntSO mostPasses{"Test.MostPasses"};
    // Here -1 stands for nothing recorded, since 0 would be a real number of passes.
    IntSO fewestPasses{"Test.FewestPasses", -1};
    IntSO streak{"Test.Streak"};
    FloatSO fastest{"Test.Fastest"};
    FootballRecordsSO so{&mostPasses, &fewestPasses, &streak, &fastest};

    Records() {
        // The variables differ in type, so the list names their common base. They are reset before
        // the load, so that it does not start from values left under the same names.
        for (IVariableSO* variable : std::initializer_list<IVariableSO*>{&mostPasses, &fewestPasses, &streak, &fastest})
            variable->Reset();
        so.Load();
    }
};

class FootballHudTest : public WorldTest {
protected:
    FootballHudTest() {
        LoadScene([&](Node& scene) {
            Node& screen = AddCanvas(scene, "Screen").GetNode();
            hud = screen.Add<FootballMatchHUD>();
            hud->home = AddLabel(screen, "Home", Centered({200, 100}), "0");
            hud->away = AddLabel(screen, "Away", Centered({200, 100}), "0");
            Node& card = screen.AddChild("Card");
            hud->card = AddRect(card, Centered({600, 200}));
            // The label is a child of the card, so hiding the card's node hides the message with
            // it.
            hud->message = AddLabel(card, "Message", Centered({600, 200}), "");
        });
    }

    float Scale(const Handle<Label>& label) const { return label->GetNode().LocalScale().x; }
    bool CardShows() const { return hud->card->GetNode().IsActiveSelf(); }

    Handle<FootballMatchHUD> hud;
};

TEST_F(FootballHudTest, AGoalRaisesTheRecordsItBeatsAndAnUntimedGoalLeavesTheFastestAlone) {
    Records records;

    records.so.RecordGoal(/*passes=*/3, /*streak=*/1, /*seconds=*/12.5f);
    EXPECT_EQ(records.mostPasses.Value(), 3);
    EXPECT_EQ(records.fewestPasses.Value(), 3);
    EXPECT_EQ(records.streak.Value(), 1);
    EXPECT_FLOAT_EQ(records.fastest.Value(), 12.5f);

    // Only the most passes change: 5 is not fewer than 3, the streak merely equals the old one,
    // and 20 s is slower than 12.5.
    records.so.RecordGoal(5, 1, 20);
    EXPECT_EQ(records.mostPasses.Value(), 5);
    EXPECT_EQ(records.fewestPasses.Value(), 3);
    EXPECT_EQ(records.streak.Value(), 1);
    EXPECT_FLOAT_EQ(records.fastest.Value(), 12.5f);

    // Zero seconds means an untimed goal. Compared as a time it would beat 12.5, so it has to be
    // left out.
    records.so.RecordGoal(1, 2, 0);
    EXPECT_EQ(records.fewestPasses.Value(), 1);
    EXPECT_EQ(records.streak.Value(), 2);
    EXPECT_FLOAT_EQ(records.fastest.Value(), 12.5f);

    // Every change is stored at once, and read back by the next load.
    EXPECT_EQ(Prefs().GetInt("Test.FewestPasses"), 1);
    // Going back to the default is stored like any other change, so the load gives 0 and not the 5
    // reached above.
    records.mostPasses.SetDefault();
    records.so.Load();
    EXPECT_EQ(records.mostPasses.Value(), 0);
}

TEST_F(FootballHudTest, TheRecordsPanelWritesEachLineAndADashForWhatIsNotRecorded) {
    Records records;
    IntSO best{"Test.Best"};
    best.SetValue(4200);
    auto& panel = world.CreateNode("Panel").Add<UIFootballScorePanel>();
    panel.bestScore = &best;
    panel.records = &records.so;
    Node& node = panel.GetNode();
    panel.bestScoreText = AddLabel(node, "Best", Centered({900, 80}), "");
    panel.mostPassesText = AddLabel(node, "Most", Centered({900, 80}), "");
    panel.fewestPassesText = AddLabel(node, "Fewest", Centered({900, 80}), "");
    panel.streakText = AddLabel(node, "Streak", Centered({900, 80}), "");
    panel.fastestGoalText = AddLabel(node, "Fastest", Centered({900, 80}), "");
    // The label starts in another order, to show that Initialize itself sets it to Plain.
    panel.fastestGoalText->style.order = TextOrder::CharactersReversed;

    // The dash appears where the value means none: -1 for the fewest passes and 0 for the fastest
    // goal. The most passes and the streak print their 0 as a number.
    panel.Initialize();
    EXPECT_EQ(panel.bestScoreText->text, "بیشترین امتیاز: 4200");
    EXPECT_EQ(panel.mostPassesText->text, "بیشترین تعداد پاس در یک حمله: 0");
    EXPECT_EQ(panel.fewestPassesText->text, "کمترین تعداد پاس در یک حمله: —");
    EXPECT_EQ(panel.streakText->text, "بیشترین تعداد گل پشت سر هم: 0");
    EXPECT_EQ(panel.fastestGoalText->text, "کمترین زمان گل زدن در یک حمله: —");
    EXPECT_EQ(panel.fastestGoalText->style.order, TextOrder::Plain);

    records.so.RecordGoal(6, 3, 7.25f);
    panel.Initialize();
    EXPECT_EQ(panel.mostPassesText->text, "بیشترین تعداد پاس در یک حمله: 6");
    EXPECT_EQ(panel.fewestPassesText->text, "کمترین تعداد پاس در یک حمله: 6");
    EXPECT_EQ(panel.streakText->text, "بیشترین تعداد گل پشت سر هم: 3");
    EXPECT_EQ(panel.fastestGoalText->text, "کمترین زمان گل زدن در یک حمله: 7.25 ثانیه");
}

TEST_F(FootballHudTest, AScorePopStartedWhileAnotherRunsStartsAgainFromRest) {
    hud->Celebrate(/*iran=*/true);
    EXPECT_EQ(hud->home->color, green);
    RunFor(0.15);
    EXPECT_GT(Scale(hud->home), 1.2f);

    hud->Celebrate(/*iran=*/false);  // the opponent's, while Iran's still pops
    // The interrupted pop never reaches its own end, so starting the new one has to restore the
    // first label's size and colour; otherwise it would stay large and green.
    EXPECT_FLOAT_EQ(Scale(hud->home), 1);
    EXPECT_EQ(hud->home->color, white);
    EXPECT_EQ(hud->away->color, green);
    RunFor(0.3);
    EXPECT_NEAR(Scale(hud->away), 1.42f, 1e-3f);  // it holds at its height
    EXPECT_FLOAT_EQ(Scale(hud->home), 1);

    RunFor(0.5);
    EXPECT_FLOAT_EQ(Scale(hud->away), 1);
    EXPECT_EQ(hud->away->color, white);
}

TEST_F(FootballHudTest, AnEventCardHoldsForItsTimeButNeverLessThanAMoment) {
    // Growing takes 0.23 s and shrinking 0.18 s; the card holds for what is left of the duration, and 0.15 s at least.
    const struct {
        // In the second case growing and shrinking take 0.41 s of the 0.5 asked for. Less than
        // 0.15 s is left, so the hold is raised to that and the card lasts 0.56 s in all.
        float duration, hold;
    } cases[] = {{1.3f, 0.85f}, {0.5f, 0.15f}};
    for (const auto& [duration, hold] : cases) {
        hud->Event("گل!", duration);
        EXPECT_EQ(hud->message->text, "گل!");
        EXPECT_TRUE(CardShows());
        EXPECT_FLOAT_EQ(hud->card->GetNode().LocalScale().x, 0.08f);
        // The samples bracket the end of the hold. For 1.3 s the card is at full size at 1.06 s,
        // shrinking at 1.11 s and gone at 1.31 s.
        RunFor(0.23 + hold - 0.02);
        EXPECT_FLOAT_EQ(hud->card->GetNode().LocalScale().x, 1) << duration;
        RunFor(0.05);
        EXPECT_LT(hud->card->GetNode().LocalScale().x, 1) << duration;
        RunFor(0.2);
        EXPECT_FALSE(CardShows()) << duration;
    }

    hud->Event("آفساید", 1.3f);
    // The result arrives while the card is still growing. The card must go at once, and the 2 s
    // that follow show that its animation does not bring it back.
    hud->ShowFinal(2, 1);
    EXPECT_FALSE(CardShows());
    RunFor(2);
    EXPECT_FALSE(CardShows());
}

TEST_F(FootballHudTest, TheScoreSideMovesEveryWidgetAndTheMissileAwayFromTheThumb) {
    Node& widget = world.CreateNode("Score");
    UIRect& rect = AddRect(widget, Centered({300, 100}));
    // An entry holds a widget, its anchor and position on the left, then the same for the right.
    // The second entry is empty: a place without a widget is passed over.
    hud->scoreLayout = {{rect, anchors::topLeft, {180, -90}, anchors::topRight, {-180, -90}}, {}};
    auto& missile = world.CreateNode("Missile").Add<UIMissile>();
    missile.magT = AddRect(missile.GetNode().AddChild("Block"), Centered({150, 150}));
    hud->missile = missile;

    // False means the right side. Anchor and offset have to change together: -180 is measured from
    // the right edge, and with the left anchor it would lie off the screen.
    hud->SetScoreSide(false);
    EXPECT_EQ(rect.AnchorMin(), anchors::topRight);
    EXPECT_EQ(rect.AnchorMax(), anchors::topRight);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-180, -90));
    EXPECT_EQ(missile.magT->AnchoredPosition(), missile.magTLayout.rightPos);

    hud->SetScoreSide(true);
    EXPECT_EQ(rect.AnchorMin(), anchors::topLeft);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(180, -90));
    EXPECT_EQ(missile.magT->AnchoredPosition(), missile.magTLayout.leftPos);
}

TEST_F(FootballHudTest, TheOpponentShowsOnTheHudAndOnItsMenuButtonWithItsStyleOnceChosen) {
    FootballOpponentSO opponent;
    opponent.teamName = "آمریکا";
    opponent.playingStyle = "بازی سریع";
    opponent.flag = Sprite("flag", Texture{}, {90, 60});
    hud->awayFlag = AddImage(world.CreateNode("Flag"), "Image", Centered({90, 60}), {});
    // Null is accepted and leaves the flag without a sprite.
    hud->SetOpponent(nullptr);
    EXPECT_FALSE(hud->awayFlag->sprite);
    hud->SetOpponent(&opponent);
    EXPECT_EQ(hud->awayFlag->sprite, opponent.flag);

    Node& button = world.CreateNode("Button");
    // The fields are filled in the callback, before the card reads them: flag and country are
    // expected as soon as Add returns.
    auto& card = button.Add<UIFootballDifficulty>([&](UIFootballDifficulty& made) {
        made.opponent = &opponent;
        made.flag = AddImage(made.GetNode(), "Flag", Centered({90, 60}), {});
        made.country = AddLabel(made.GetNode(), "Country", Centered({200, 60}), "");
        // The text "old" tells whether the style has been written: it must survive
        // SetSelect(false) and give way to SetSelect(true).
        made.description = AddLabel(made.GetNode(), "Style", Centered({400, 60}), "old");
    });
    EXPECT_EQ(card.flag->sprite, opponent.flag);
    EXPECT_TRUE(card.flag->keepAspect);
    EXPECT_EQ(card.country->text, "آمریکا");

    // The menu's button on the same node tells the card of its choosing.
    auto& select = button.Add<UIClickOnSelectDifficulty>();
    select.SelectImage = button.AddChild("Chosen");
    select.nameText = AddLabel(button, "Name", Centered({200, 60}), "");
    select.SetSelect(false);
    EXPECT_EQ(card.description->text, "old");
    select.SetSelect(true);
    EXPECT_EQ(card.description->text, "بازی سریع");
    EXPECT_TRUE(select.SelectImage->IsActiveSelf());
}

}  // namespace
