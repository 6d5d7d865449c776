#include <set>

#include "content/data/game_data.h"
#include "content/screens/ammo_offer.h"
#include "content/screens/pause_menu.h"
#include "content/screens/results_screen.h"
#include "content/ui/coins.h"
#include "engine/audio/audio.h"
#include "foundation/graphics/graphic_manager.h"
#include "foundation/save/start_public_variable.h"
#include "modes/round/round_reports.h"
#include "modes/round/stand_ins.h"
#include "modes/round/ui_end.h"
#include "modes/round/ui_end_score.h"
#include "modes/round/ui_game_pause_menu.h"
#include "modes/round/ui_no_bullet_end.h"
#include "support/scripted_ad_network.h"
#include "support/world_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class RoundScreensTest : public WorldTest {
protected:
    RoundScreensTest() {
        RegisterRewardTemplates(Data().prefabs);
        Data().prefabs.Initialize();
        // Set before the scene loads. Expected amounts below start from 2500 coins, and the best
        // score to beat is 100.
        coins.SetValue(2500);
        Data().fortress.records.score.SetValue(100);
        LoadScene([&](Node& scene) {
            fortress = AddStandIn<StandInFortress>(calls);
            AddRewardLayer(scene);
            results = AddResultsScreen(scene, Data().fortress, ResultsFor::Fortress);
            offer = AddAmmoOffer(scene, fortress);
            auto& graphics = scene.AddChild("Graphics").Add<GraphicManager>();
            graphics.graphicSO = &Data().settings.graphics;
            pause = AddPauseMenu(scene, AddCanvas(scene, "Controls").GetNode(), graphics);
        });
        Service<Audio>().played.Start();
    }

    void HoldAdsOfBothKinds() {
        // The order matters: the manager needs its ids to start, a frame to ask for the start, and
        // a successful start before it requests the two ads answered here.
        SpawnWith<AdManager>([](AdManager& ads) { ads.appKey = ads.interstitialZoneId = ads.rewardedZoneId = "set"; });
        RunFrames(1);
        network.starts.back().succeed("Scripted");
        network.interstitialRequests.back().succeed("interstitial");
        network.rewardedRequests.back().succeed("rewarded");
    }

    ModeCalls TakeCalls() { return std::exchange(calls, {}); }

    // Provided by a member initializer, so the network is in place before the constructor body
    // loads the scene.
    ScriptedAdNetwork& network = world.Provide<AdNetwork, ScriptedAdNetwork>();
    IntSO& coins = Data().coins;
    ModeCalls calls;
    Handle<StandInFortress> fortress;
    Handle<UIEnd> results;
    Handle<UINoBulletEnd> offer;
    Handle<UIGamePauseMenu> pause;
};

class ResultsTest : public RoundScreensTest {
protected:
    void EndRound(int kills, int score) {
        results->Show(true);
        results->UpdateUI(kills, score);
    }

    ModeCalls RestartThenExit() {
        results->ClickOnRestart();
        results->ClickOnExit();
        return TakeCalls();
    }

    // Bound after the base constructor has built the results screen, so the handle is already set.
    const UIEndScore& tally = *results->tally;
};

TEST_F(ResultsTest, PaysAsItOpensThenCountsUpAndSetsTheScoreAgainstTheBestFromBeforeTheRound) {
    // The record already holds this round's 400 when the screen opens, yet the best score shown
    // must be the 100 from before it.
    Data().fortress.records.score.SetValue(400);
    EndRound(3, 400);
    EXPECT_EQ(coins.Value(), 2900);
    RunFor(0.75);
    EXPECT_NEAR(std::stoi(tally.scoreText->text), 200, 10);
    EXPECT_EQ(tally.bestScoreText->text, "100");
    // The 400 coins are paid on opening, 2500 + 400 = 2900, while the label waits at 2500 until
    // its turn in the count. Running on to the end must not pay again.
    EXPECT_EQ(tally.coinText->GetCurrentIntValue(), 2500);

    RunFor(4);
    EXPECT_EQ(tally.scoreText->text, "400");
    EXPECT_EQ(tally.bestScoreText->text, "400");
    EXPECT_EQ(results->secondSayText->text, "میکشیم");
    EXPECT_EQ(coins.Value(), 2900);
    EXPECT_EQ(tally.coinText->GetCurrentIntValue(), 2900);
}

TEST_F(ResultsTest, EqualsNoRecordAndPaysNothingForANegativeScore) {
    // Equal to the best score of 100, which is not enough for the record's line.
    EndRound(0, 100);
    EXPECT_EQ(results->secondSayText->text, "میمیریم");
    EXPECT_EQ(coins.Value(), 2600);  // paid even though the count is cut short

    EndRound(0, -5);
    // Throws away the sounds made so far, so that the check below covers only the show of the
    // negative score.
    Service<Audio>().played.Take();
    RunFor(4);
    EXPECT_EQ(tally.scoreText->text, "0");
    EXPECT_EQ(coins.Value(), 2600);
    EXPECT_EQ(results->killText->color.a, 0);
    EXPECT_THAT(Service<Audio>().played.Take(), IsEmpty());
}

TEST_F(ResultsTest, TheFirstTapFinishesTheShowAndRefreshesTheBadgesAndTheSecondLeaves) {
    coins.SetValue(0);
    EndRound(3, 1'000'000);
    // The prize is already paid, but the badge keeps its old state until the show is over.
    EXPECT_FALSE(results->upgradeAvailableGO->IsActive());
    results->ClickOnRestart();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(coins.Value(), 1'000'000);
    EXPECT_EQ(results->upgradeAvailableText->text, "5");
    EXPECT_EQ(results->killText->color.a, 1);

    results->ClickOnRestart();
    RunFor(4);
    EXPECT_THAT(calls, ElementsAre("fortress restart"));
    EXPECT_EQ(coins.Value(), 1'000'000);
}

TEST_F(ResultsTest, HandsOverToTheFirstBindingThatIsSet) {
    // No round has been shown, so there is no show to cut short and the first tap leaves at once.
    EXPECT_THAT(RestartThenExit(), ElementsAre("fortress restart", "fortress menu"));
    // Either reason alone turns a restart into a return to the menu; each is set back before the
    // next is tried.
    for (bool* reason : {&fortress->firstGame, &results->isDailyMission}) {
        *reason = true;
        EXPECT_THAT(RestartThenExit(), ElementsAre("fortress menu", "fortress menu"));
        *reason = false;
    }
    results->zombie = AddStandIn<StandInZombieRun>(calls);
    EXPECT_THAT(RestartThenExit(), ElementsAre("zombie replay", "zombie exit"));
    results->footballMatch = AddStandIn<StandInFootball>(calls);
    EXPECT_THAT(RestartThenExit(), ElementsAre("football replay", "football exit"));
}

TEST_F(ResultsTest, TheChanceOfAnInterstitialGrowsWithTheGamesSinceTheLast) {
    HoldAdsOfBothKinds();
    const auto& counters = SpawnWith<StartPublicVariable>();
    // The values fit a chance of -2 plus 1 for each game: -1 and 0 for the first two, which cannot
    // show an ad, then 1, which must.
    results->addAdShowChance = 1;
    results->continueAdShowChance = -2;
    results->ClickOnRestart();
    results->ClickOnRestart();
    EXPECT_THAT(network.shows, IsEmpty());
    results->ClickOnRestart();
    EXPECT_EQ(network.shows.size(), 1u);
    EXPECT_EQ(counters.playGameNumber, 3);
}

TEST_F(ResultsTest, OtherModesBringTheirOwnLines) {
    results->ShowZombieResult(10, /*kills=*/0, /*streets=*/3);
    EXPECT_EQ(results->killText->text, "<color=#FF9D36>3</color> خیابان پاکسازی شد.");

    // 50 is below the stored record of 100 but above the 40 passed in, so the mode's own best is
    // the one that counts.
    results->ShowFootballResult(50, /*previousBest=*/40, "verdict", "result", "report");
    EXPECT_EQ(results->nameText->text, "verdict");
    EXPECT_EQ(results->dateText->text, "result");
    EXPECT_TRUE(tally.HasNewBestScore());

    // A tank round keeps the kill line hidden, even with five kills.
    Data().levelSettings.gameType = GameType::Tank;
    EndRound(5, 10);
    RunFor(3);
    EXPECT_EQ(results->killText->color.a, 0);
}

TEST_F(WorldTest, ReportsDrawTheGraveCasesFromBelowTheRootOfTheCount) {
    const auto graveCases = [](std::string (*report)(int), int count) {
        constexpr std::string_view tag = "<color=orange>";
        std::set<int> seen;
        // The reports are random, so 100 draws are gathered to see every possible number. A text
        // without the tag adds nothing.
        for (int i = 0; i < 100; ++i) {
            const std::string text = report(count);
            if (const auto at = text.find(tag); at != text.npos) seen.insert(std::stoi(text.substr(at + tag.size())));
        }
        return seen;
    };
    EXPECT_THAT(graveCases(reports::Soldiers, 1), IsEmpty());
    // For soldiers the numbers stay below the root: 4 has root 2 and gives 1, while 10 has root
    // 3.16 and gives 1 to 3. Bottles start at 2, so 17, with root 4.12, gives 2 to 4.
    EXPECT_THAT(graveCases(reports::Soldiers, 4), ElementsAre(1));
    EXPECT_THAT(graveCases(reports::Soldiers, 10), ElementsAre(1, 2, 3));
    EXPECT_THAT(graveCases(reports::Bottles, 2), IsEmpty());
    EXPECT_THAT(graveCases(reports::Bottles, 3), ElementsAre(2));
    EXPECT_THAT(graveCases(reports::Bottles, 17), ElementsAre(2, 3, 4));
}

class OfferTest : public RoundScreensTest {
protected:
    // The game stands still while the offer is open, so whatever the offer plays has to run on
    // real time, or a purchase would never finish.
    OfferTest() {
        fortress->dry = true;
        world.time.scale = 0;
        offer->Show(true);
    }

    /// Gives the callback by which its reward may still come.
    std::function<void()> WatchAnAdToItsClose() {
        HoldAdsOfBothKinds();
        // The ad closes before its reward is given. Handing the callback back lets a test choose
        // what happens in between.
        offer->ClickOnAdContinue();
        network.shows.back().closed();
        return network.shows.back().rewarded;
    }
};

TEST_F(OfferTest, APurchaseIsPaidOnceHoweverOftenTheOfferIsOpenedOrTapped) {
    // Enough for exactly two purchases at 2000. While the first is under way, opening, buying and
    // closing must all do nothing.
    coins.SetValue(4000);
    offer->ClickOnMoneyContinue();
    offer->Show(true);
    offer->ClickOnMoneyContinue();
    offer->ClickOnClose();
    EXPECT_EQ(coins.Value(), 2000);
    EXPECT_EQ(world.time.scale, 0);
    EXPECT_THAT(calls, IsEmpty());

    RunFor(3);
    EXPECT_THAT(calls, ElementsAre("revive 10000"));

    offer->Show(true);
    offer->ClickOnMoneyContinue();
    EXPECT_EQ(coins.Value(), 0);
}

TEST_F(OfferTest, WithTooFewCoinsAndNoAdOnlyClosingIsLeft) {
    // One coin short of the price.
    coins.SetValue(1999);
    offer->ClickOnMoneyContinue();
    offer->ClickOnAdContinue();
    EXPECT_EQ(offer->priceText->color, (Color{1, 0, 0}));
    EXPECT_THAT(log.warnings, Contains(HasSubstr("A rewarded ad is not ready.")));

    offer->ClickOnClose();
    RunFor(3);
    EXPECT_EQ(coins.Value(), 1999);
    EXPECT_EQ(world.time.scale, 1);
    EXPECT_FALSE(offer->canvas->IsEnabled());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(OfferTest, AnAdLocksTheButtonsAndItsFailureVoidsItsReward) {
    HoldAdsOfBothKinds();
    offer->ClickOnAdContinue();
    // While the ad is up, neither buying nor closing may get through.
    offer->ClickOnMoneyContinue();
    offer->ClickOnClose();
    EXPECT_EQ(coins.Value(), 2500);
    EXPECT_TRUE(offer->canvas->IsEnabled());

    network.shows.back().failed("No video.");
    // A reward that follows a failure is ignored, and the offer can be closed again.
    network.shows.back().rewarded();
    EXPECT_THAT(calls, IsEmpty());
    offer->ClickOnClose();
    EXPECT_FALSE(offer->canvas->IsEnabled());
}

TEST_F(OfferTest, ALateRewardRevivesAHeroWhoIsStillDry) {
    const auto reward = WatchAnAdToItsClose();
    offer->ClickOnClose();
    reward();
    // An ad revives with 1, a purchase with 10000; the number tells the two apart in these tests.
    EXPECT_THAT(calls, ElementsAre("revive 1"));
}

TEST_F(OfferTest, ALateRewardDoesNotSpoilAPurchaseUnderWay) {
    const auto reward = WatchAnAdToItsClose();
    offer->ClickOnMoneyContinue();
    // Arrives after the coins are taken but before the revive. The purchase still has to deliver,
    // and only once.
    reward();
    RunFor(3);
    EXPECT_THAT(calls, ElementsAre("revive 10000"));
    EXPECT_EQ(coins.Value(), 500);
}

TEST_F(OfferTest, ALateRewardDoesNotCutAPaidRefill) {
    const auto reward = WatchAnAdToItsClose();
    offer->ClickOnMoneyContinue();
    RunFor(3);
    // By now the magazine is full again; a revive with the ad's 1 would take the paid load away.
    reward();
    EXPECT_THAT(calls, ElementsAre("revive 10000"));
}

TEST_F(OfferTest, OnceTheRoundHasEndedNothingRevivesAndNothingStaysFrozenOrSpent) {
    const auto reward = WatchAnAdToItsClose();
    fortress->ended = true;
    reward();
    // Whatever the purchase does on the way, the balance has to end where it began and the game
    // has to run again.
    offer->ClickOnMoneyContinue();
    RunFor(3);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(coins.Value(), 2500);
    EXPECT_EQ(world.time.scale, 1);
}

TEST_F(OfferTest, AnotherRoundPricesItsOwnFullLoadAndRevivesByItsOwnCounts) {
    auto& tank = AddStandIn<StandInTank>(calls);
    tank.shells = 0;
    // Both bindings have to move to the tank: one gives the price, the other receives the revive.
    // Without a fixed paid amount, the full load of 20 is used.
    offer->heroMagazine = tank;
    offer->round = tank;
    offer->paidRevive.reset();
    offer->adRevive = 5;
    offer->Show(true);
    EXPECT_EQ(offer->priceText->text, "2000");  // 20 shells at 100 coins

    // The second pair of parentheses delivers the reward right after the ad has closed.
    WatchAnAdToItsClose()();
    offer->ClickOnMoneyContinue();
    RunFor(3);
    EXPECT_THAT(calls, ElementsAre("tank revive 5", "tank revive 20"));
    EXPECT_EQ(coins.Value(), 500);
}

using PauseMenuTest = RoundScreensTest;

TEST_F(PauseMenuTest, SlidesOverAFrozenGameAndSurvivesBeingReopenedAsItCloses) {
    pause->ClickOnOpen();
    RunFor(1);
    EXPECT_EQ(world.time.scale, 0);
    EXPECT_EQ(pause->windowT->AnchoredPosition(), pause->windowMoveInTS.to);

    pause->ClickOnContinue();
    RunFrames(2);
    EXPECT_EQ(world.time.scale, 1);
    // Reopened two frames into the slide out. The end of that slide must not switch off the canvas
    // that is in use again.
    pause->ClickOnOpen();
    RunFor(1);
    EXPECT_TRUE(pause->canvas->IsEnabled());

    // The menu is still open here, so loading a scene has to lift the freeze.
    LoadScene();
    EXPECT_EQ(world.time.scale, 1);
}

TEST_F(PauseMenuTest, AZombieRunDecidesForItself) {
    pause->ClickOnOpen();
    pause->ClickOnExit();
    // Leaving from the open menu must start time again before the next scene.
    EXPECT_EQ(world.time.scale, 1);
    EXPECT_THAT(TakeCalls(), ElementsAre("fortress menu"));

    // With a run bound, the menu keeps its own window shut and passes opening, continuing and
    // leaving on to the run.
    pause->zombie = AddStandIn<StandInZombieRun>(calls);
    pause->ClickOnOpen();
    EXPECT_FALSE(pause->canvas->IsEnabled());
    pause->ClickOnContinue();
    pause->ClickOnExit();
    EXPECT_THAT(calls, ElementsAre("zombie pause", "zombie resume", "zombie exit"));
}

class PersonGeneratorTest : public WorldTest {
protected:
    PersonGeneratorTest() {
        people.titlesFile = "Dr";
        // Mixed line ends, padding and blank lines must all be dropped, leaving a single name. Two
        // first names therefore always read "Ali Ali".
        people.maleNamesFile = "\r\n  Ali \r\n \t\r\n";
        people.lastNamesFile = "Rad\n";
    }

    std::multiset<std::string> NamesOfThoseBornIn(int year) {
        // Equal bounds fix the year of birth. The years have to be drawn before the names, because
        // the age decides whether a title is possible.
        people.minYear = people.maxYear = year;
        people.GetBirthDeathYears();
        std::multiset<std::string> names;
        for (int i = 0; i < 2000; ++i) names.insert(people.GetRandomName(true, true, true));
        return names;
    }

    IranianPersonGenerator people;  // the year is 1405
};

// Ages are 1405 - 1386 = 19 and 1405 - 1385 = 20. Of 2000 names a fifth is 400 and a quarter 500;
// the margins are more than three standard deviations, so chance rarely breaks the test.
TEST_F(PersonGeneratorTest, AQuarterHaveTitlesFromTheAgeOfTwentyAndAFifthTwoNames) {
    const auto nineteen = NamesOfThoseBornIn(1386);
    EXPECT_THAT(nineteen, Not(Contains(HasSubstr("Dr"))));
    EXPECT_NEAR(nineteen.count("Ali Ali Rad"), 400, 60);

    const auto twenty = NamesOfThoseBornIn(1385);
    EXPECT_NEAR(twenty.count("Dr Ali Rad") + twenty.count("Dr Ali Ali Rad"), 500, 70);
    // No female names were given, so the result is empty, not a last name standing alone.
    EXPECT_EQ(people.GetRandomName(/*male=*/false, true, true), "");
}

TEST_F(PersonGeneratorTest, TheYearTurnsAtMidnightInIranAndNobodyIsUnderThirteen) {
    const auto yearsAt = [&](const char* utc) {
        clock.calendarStart = *DateTime::Parse(utc);
        std::set<std::string> seen;
        for (int i = 0; i < 50; ++i) seen.insert(people.GetBirthDeathYears());
        return seen;
    };
    people.minYear = 1392;
    // Iran is 3.5 hours ahead of UTC, so 20:30 is midnight there. A minute earlier the latest year
    // allowed is 1405 - 13 = 1392, equal to the minimum; then 1406 - 13 adds 1393.
    EXPECT_THAT(yearsAt("2027-03-20T20:29:00Z"), ElementsAre("1405 - 1392"));
    EXPECT_THAT(yearsAt("2027-03-20T20:30:00Z"), ElementsAre("1406 - 1392", "1406 - 1393"));
}

}  // namespace
