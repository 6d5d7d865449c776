/*
 * Checks the tank mode's briefing, the animated hand that shows how to swipe, and the end screen
 * with its score, report and buttons. The briefing and end screen tests send pointer events to the
 * middle of a node and then read back game state, texts, coins and the active scene. A run is made
 * up by crediting kills directly and ending the game, which opens the end screen. Ads come from a
 * scripted network, whose start and requests the test must answer itself before an interstitial
 * can be shown. A restart builds the scene anew, so the manager has to be looked up again
 * afterwards.
 */
#include "content/data/game_data.h"
#include "content/data/mode_data.h"
#include "content/tank/tank_briefing.h"
#include "content/tank/tank_end_screen.h"
#include "content/ui/coins.h"
#include "engine/ui/canvas.h"
#include "foundation/ads/ad_manager.h"
#include "foundation/rewards/particle_ui_text_updater.h"
#include "foundation/save/start_public_variable.h"
#include "modes/round/ui_end_score.h"
#include "modes/tank/hud/tank_tutorial_swipe.h"
#include "modes/tank/tank_test.h"
#include "support/scripted_ad_network.h"

namespace Tulvarin::TankMode::Testing {
namespace {

using testing::IsEmpty;

/// Taps the middle of a node, as a finger would.
class TapTest : public TankTest {
protected:
    void TapOn(const Node& node) {
        // Touches are given in screen space, so the rectangle is converted first. No frame runs
        // between press and lift.
        const Vec2 middle = RectOf(node).ScreenRect().Center();
        Touch(PointerEvent::Kind::Down, middle);
        Touch(PointerEvent::Kind::Up, middle);
    }
};

class TankBriefingTest : public TapTest {
protected:
    TankBriefingTest() {
        Spawn([&](Node& scene) { briefing = AddTankBriefing(scene); });
    }

    // Found by node names, so renaming either node in the briefing breaks these tests.
    Node& ContinueButton() const { return briefing->GetNode().GetChild("Panel").GetChild("Continue"); }

    Handle<UITutorial> briefing;
};

TEST_F(TankBriefingTest, ItsContinueStartsTheRunAndHidesItAndTapsOnItNeverFire) {
    RunFrames(2);
    EXPECT_TRUE(briefing->canvas->IsEnabled());
    const int shells = Weapons().Shells();
    // A tap on the panel itself, away from the button, must leave the run unstarted.
    TapOn(briefing->GetNode().GetChild("Panel"));
    EXPECT_EQ(manager->State(), TankGameState::Briefing);

    const Node& button = ContinueButton();
    TapOn(button);
    EXPECT_EQ(manager->State(), TankGameState::Playing);
    EXPECT_FALSE(briefing->canvas->IsEnabled());
    // Leaves half a second of play in which a shot caused by the tap would show up in the shell
    // count.
    RunFor(0.5);
    EXPECT_EQ(Weapons().Shells(), shells);
}

class SwipeHandTest : public WorldTest {
protected:
    SwipeHandTest() {
        // Only a canvas and a hand are needed, with no tank or manager. The hand is assigned
        // before the first frame runs.
        Spawn([&](Node& root) {
            canvas = AddCanvas(root, "Briefing");
            Node& hand = AddElement(canvas->GetNode(), "Hand", Centered({96, 96}));
            swipe = canvas->GetNode().Add<TankTutorialSwipe>();
            swipe->hand = RectOf(hand);
        });
    }

    /// Runs on to that many seconds into the animation, and gives the hand's place.
    Vec2 At(float seconds) {
        // Waits on the animation's own clock, with a small slack for rounding. Times must be asked
        // for in rising order, as nothing here winds the animation back.
        EXPECT_TRUE(RunUntil([&] { return swipe->Elapsed() >= seconds - 1e-4f; }, 10));
        return swipe->hand->AnchoredPosition();
    }
    float Scale() const { return swipe->hand->GetNode().LocalScale().x; }

    Handle<Canvas> canvas;
    Handle<TankTutorialSwipe> swipe;
};

TEST_F(SwipeHandTest, PressesSwipesRightLiftsAndReturnsThenDoesTheSameToTheLeft) {
    const Vec2 center{40, -100};
    constexpr float near = 1.5f;  // a frame's step near the end of a phase
    EXPECT_THAT(swipe->hand->AnchoredPosition(), IsNear(center + Vec2{12, -12}, 1e-3f));
    EXPECT_NEAR(Scale(), 1.05f, 1e-4f);

    EXPECT_THAT(At(0.22f), IsNear(center, near));
    const Vec3 up{0, 1, 0};
    // Compares where each rotation takes the same vector, which does not depend on how the
    // rotation is stored.
    EXPECT_THAT(swipe->hand->GetNode().LocalRotation() * up, IsNear(Euler(0, 0, -37) * up, 0.01f));
    EXPECT_THAT(At(0.87f), IsNear(center + Vec2{45, 0}, near));
    EXPECT_THAT(At(1.01f), IsNear(center + Vec2{57, -12}, near));
    EXPECT_THAT(At(1.31f), IsNear(center + Vec2{12, -12}, near));
    EXPECT_NEAR(Scale(), 1.05f, 1e-4f);
    // One half of the cycle lasts 1.51 s. The same 0.87 s into the second half, the hand is at 40
    // - 45 = -5, the mirror image of its place at 0.87 s.
    EXPECT_THAT(At(1.51f + 0.87f), IsNear(center - Vec2{45, 0}, near));
}

TEST_F(SwipeHandTest, MovesWhileTheGameStandsStillAndStartsOverEachTimeItIsShown) {
    // Game time now stands still, so the animation can only move on if it counts unscaled time.
    world.time.scale = 0;
    RunFor(0.5);
    EXPECT_GT(swipe->Elapsed(), 0.45f);

    canvas->SetEnabled(false);
    RunFrames(1);
    // Hiding sets the elapsed time back to zero but leaves the hand where it is, so its place is
    // noted one frame after hiding and must not change.
    const Vec2 hidden = swipe->hand->AnchoredPosition();
    RunFor(0.5);
    EXPECT_EQ(swipe->Elapsed(), 0);
    EXPECT_EQ(swipe->hand->AnchoredPosition(), hidden);

    canvas->SetEnabled(true);
    RunFrames(1);
    // A frame lasts 0.0167 s, so this allows just the one frame since the canvas came back.
    EXPECT_LT(swipe->Elapsed(), 0.02f);
}

TEST(SwipeHandRules, ShortPhasesKeepTheirFloors) {
    // Input outside 0 .. 1 is held at the ends, and the middle stays at the middle.
    EXPECT_EQ(TankTutorialSwipe::Smooth(-1), 0);
    EXPECT_EQ(TankTutorialSwipe::Smooth(0.5f), 0.5f);
    EXPECT_EQ(TankTutorialSwipe::Smooth(3), 1);
}

/// The tank's economy, as the end screen reads it.
struct TankEconomy final : ModeData {
    explicit TankEconomy(IntSO& coins) : ModeData(coins, "TankTest") { armour.levels = {{100, 0}, {120, 400}}; }
    std::vector<StoredTrack*> Tracks() override { return {&armour}; }
    IntSO& BestScore() override { return best; }
    std::vector<IVariableSO*> Variables() override { return {&best}; }

    StoredTrack armour{"TankTest.Armour"};
    IntSO best{"TankTest.Best"};
};

/// The tank's scene, named "Tank", with its briefing and end screen, and a menu to go to.
class TankEndScreenTest : public TapTest {
protected:
    TankEndScreenTest() {
        // The reward templates have to be in the registry before it is initialized.
        RegisterRewardTemplates(Data().prefabs);
        Data().prefabs.Initialize();
        Data().levelSettings.gameType = GameType::Tank;
        Data().personGenerator.maleNamesFile = "Ali\nReza\nHasan\n";
        Data().personGenerator.lastNamesFile = "Rad\nKia\n";
        Data().coins.SetValue(300);
        economy.best.SetValue(40);
        // An empty scene is enough, since the exit test only checks which scene is active.
        world.scenes.Register("Main Menu", [](Node&) {});
        LoadScene(
            [&](Node& scene) {
                // This builder runs again when the scene is restarted, so it must not refer to
                // anything local to the constructor.
                Build(scene, GameDifficultyType::Easy);
                AddRewardLayer(scene);
                AddTankBriefing(scene);
                AddTankEndScreen(scene, economy);
            },
            "Tank");
        manager = TankGameplayManager::Instance;
    }

    /// Ends a run that killed these, each worth its points, on the end screen.
    void EndRun(std::initializer_list<std::pair<TankEnemyKind, int>> kills) {
        Play();
        // Credits the kills without any enemies on the road, so the score is simply the sum of the
        // points given.
        for (auto [kind, points] : kills) manager->EnemyKilled(points, 30, kind);
        manager->EndGame("test", 0);
    }

    // Looked up at each call, so after a reload it gives the new scene's screen.
    static TankUIEnd& Screen() { return *TankUIEnd::Instance; }
    static UIEndScore& Tally() { return *Screen().tally; }
    static bool ReportShown() {
        // The frame and its text fade separately, and the report counts as shown only when both
        // are all but opaque.
        return Screen().killFrame->IsActive() && Screen().killFrame->Get<CanvasGroup>().alpha > 0.99f &&
               Screen().killText->color.a > 0.99f;
    }

    void HoldInterstitials() {
        SpawnWith<AdManager>([](AdManager& ads) { ads.appKey = ads.interstitialZoneId = ads.rewardedZoneId = "set"; });
        SpawnWith<StartPublicVariable>();
        // The frame gives the ad manager the chance to ask the network to start. The start has to
        // be answered before the interstitial request, which is then the latest one in the list.
        RunFrames(1);
        network.starts.back().succeed("Scripted");
        network.interstitialRequests.back().succeed("interstitial");
    }

    // Member initializers run before the constructor's body, so the network and the economy exist
    // by the time the scene is built.
    ScriptedAdNetwork& network = world.Provide<AdNetwork, ScriptedAdNetwork>();
    TankEconomy economy{Data().coins};
};

TEST_F(TankEndScreenTest, PaysExactlyTheScoreOnceAsItOpensAndCountsItUpToTheNewBest) {
    EndRun({{TankEnemyKind::Soldier, 100}, {TankEnemyKind::Tank, 100}});
    EXPECT_TRUE(Screen().canvas->IsEnabled());
    // The 300 coins from the setup and the score of 200 make 500, already paid before a single
    // frame has run.
    EXPECT_EQ(Data().coins.Value(), 500);

    RunFor(0.75);
    // The count is about halfway at this point, while the best score still shows the old 40.
    EXPECT_NEAR(std::stoi(Tally().scoreText->text), 100, 15);
    EXPECT_EQ(Tally().bestScoreText->text, "40");

    RunFor(4);
    EXPECT_EQ(Tally().scoreText->text, "200");
    EXPECT_EQ(Tally().bestScoreText->text, "200");
    EXPECT_EQ(Screen().secondSayText->text, "میکشیم");
    EXPECT_EQ(Tally().coinText->GetCurrentIntValue(), 500);
    EXPECT_EQ(Data().coins.Value(), 500);
    // The 500 coins now cover the 400 of the armour's second level, the only upgrade left to buy.
    EXPECT_EQ(Screen().upgradeAvailableText->text, "1");

    // Leaving the screen must not pay the score a second time.
    Screen().ClickOnRestart();
    RunFrames(2);
    EXPECT_EQ(Data().coins.Value(), 500);
}

TEST_F(TankEndScreenTest, GivesTwoNamesWhereTheFortressGivesTheYears) {
    EndRun({});
    RunFor(2);
    EXPECT_FALSE(Screen().nameText->text.empty());
    EXPECT_NE(Screen().nameText->text, Screen().dateText->text);
    EXPECT_THAT(Screen().dateText->text, testing::AnyOf(testing::EndsWith("Rad"), testing::EndsWith("Kia")));
}

TEST_F(TankEndScreenTest, ReportsTheMenAndTanksDestroyedButNeverTheFortresses) {
    EndRun({{TankEnemyKind::Soldier, 10},
            {TankEnemyKind::Bazooka, 10},
            {TankEnemyKind::Soldier, 10},
            {TankEnemyKind::Tank, 10},
            {TankEnemyKind::Tank, 10},
            {TankEnemyKind::Fortress, 10}});
    RunFor(3);
    EXPECT_TRUE(ReportShown());
    // Soldiers and bazooka men are counted together, so two and one make three. The fortress
    // appears in neither number.
    EXPECT_EQ(Screen().killText->text, "در جریان حملات امروز، 3 سرباز آمریکایی و 2 تانک، به زباله دان تاریخ پیوستند.");

    struct Case {
        int soldiers, tanks;
        const char* report;
    };
    // A kind with no kills drops out of the sentence, and with none of either the report is empty.
    for (const Case& each :
         {Case{0, 1, "در جریان حملات امروز، 1 تانک، به زباله دان تاریخ پیوستند."},
          Case{1, 0, "در جریان حملات امروز، 1 سرباز آمریکایی، به زباله دان تاریخ پیوستند."}, Case{0, 0, ""}}) {
        EXPECT_EQ(TankUIEnd::FormatTankKills(each.soldiers, each.tanks), each.report);
    }
}

TEST_F(TankEndScreenTest, ARunThatDestroyedOnlyFortressesHasNoReport) {
    EndRun({{TankEnemyKind::Fortress, 50}});
    RunFor(3);
    EXPECT_FALSE(Screen().killFrame->IsActive());
    // The fortress still scores, though it is not reported.
    EXPECT_EQ(Tally().scoreText->text, "50");
}

TEST_F(TankEndScreenTest, RestartReloadsTheTankAndExitGoesToTheMenuEachAfterTheChanceOfAnInterstitial) {
    HoldInterstitials();
    EndRun({{TankEnemyKind::Soldier, 10}});
    // A chance of 1 makes the interstitial certain, so the test does not depend on a draw.
    Screen().addAdShowChance = 1;
    // The reloaded scene has the same name, so only a different manager proves that it was built
    // again.
    const Handle<TankGameplayManager> first = manager;

    RunFor(1.2);                               // the buttons have come in, and the count goes on
    TapOn(Screen().continueLabel->GetNode());  // finishes the show
    // The first tap only brings the running count to its end; the second one restarts.
    EXPECT_THAT(network.shows, IsEmpty());
    TapOn(Screen().continueLabel->GetNode());
    RunFrames(2);
    EXPECT_EQ(network.shows.size(), 1u);
    EXPECT_EQ(world.scenes.ActiveName(), "Tank");
    ASSERT_TRUE(TankGameplayManager::Instance);
    EXPECT_NE(TankGameplayManager::Instance, first);
    // EndRun goes through this handle, which would otherwise still refer to the manager of the
    // scene that was left.
    manager = TankGameplayManager::Instance;
    EXPECT_EQ(manager->State(), TankGameState::Briefing);

    network.shows.back().closed();
    // The first interstitial has been used, so the next request is answered before the second run
    // ends.
    network.interstitialRequests.back().succeed("interstitial");
    EndRun({});
    // The restarted scene has a new end screen, so the chance has to be set again.
    Screen().addAdShowChance = 1;
    // Long enough for the count to finish by itself, so that a single tap is enough to leave.
    RunFor(4);
    TapOn(Screen().exitLabel->GetNode());
    RunFrames(2);
    EXPECT_EQ(network.shows.size(), 2u);
    EXPECT_EQ(world.scenes.ActiveName(), "Main Menu");
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
