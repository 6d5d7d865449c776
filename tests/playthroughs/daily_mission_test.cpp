/*
 * Plays the daily mission's bottle range, from single shots up to whole visits from the menu. The
 * fixture reaches the game through its singletons, so its helpers work only once StartRound or a
 * script has begun a round. The short tests call CreateBottle and Hit directly to get exact
 * moments, while the long ones let a bot play and then compare score, coins and records.
 */
#include <set>

#include "content/data/game_data.h"
#include "drive/modes/driven_mode.h"
#include "engine/storage/preferences.h"
#include "modes/fortress/bottle.h"
#include "modes/fortress/bottle_creator.h"
#include "modes/fortress/hero_shoot_bottle.h"
#include "modes/fortress/score_system.h"
#include "modes/fortress/timer_system.h"
#include "playthroughs/round_test.h"

namespace {

class DailyMissionTest : public RoundTest {
protected:
    void StartRound() {
        Launch();
        Play("start DailyMission Easy\ntap Continue\nwait 1");
    }

    static TimerSystem& Timer() { return *TimerSystem::Instance; }
    static int Score() { return ScoreSystem::instance->Score(); }
    static Handle<Bottle> AimedBottle() { return Hero().Get<HeroShootBottle>().GetAimBottle(); }

    // Leaves out active bottles that can no longer be hit, such as one that was just shot but has
    // not yet been removed.
    static std::vector<Handle<Bottle>> Standing() {
        std::vector<Handle<Bottle>> standing;
        for (const Handle<Bottle>& bottle : Bottle::ActiveBottles()) {
            if (bottle->CanBeHit()) standing.push_back(bottle);
        }
        return standing;
    }
};

TEST_F(DailyMissionTest, TheFirstShotStartsTheClockAndAHitAddsASecondAndANewBottle) {
    StartRound();
    // A touch that moves by only 3 units and lifts again must not count as a shot, so the clock
    // still stands two seconds later.
    Play("down 540 900\nwait 0.1\nup 543 900\nwait 2");
    EXPECT_FALSE(Timer().IsRunning());

    const Handle<Bottle> first = AimedBottle();
    ASSERT_TRUE(first);
    // The first bottle always stands where the briefing has just sent the eye: straight ahead.
    EXPECT_EQ(first->GetNode().Position(), BottleCreator::Instance->spawnPoints.front()->Position());
    Play("tap Shoot\nwait 0.5");
    first->Hit();  // a second bullet that was already on its way
    // One bottle pays once: the second hit would otherwise make this 20.
    EXPECT_EQ(Score(), 10);
    // Half a second has run since the shot and the hit gave one back, so a duration of 60 would
    // leave 60.5.
    EXPECT_NEAR(Timer().TimeLeft(), Timer().timerDuration - 0.5f + 1, 0.05f);
    EXPECT_EQ(Standing().size(), 3);

    Play("wait 2");
    // The handle turns empty once the bottle is destroyed, about two and a half seconds after the
    // shot.
    EXPECT_FALSE(first);
}

TEST_F(DailyMissionTest, ANewBottleGrowsFromNothing) {
    StartRound();
    BottleCreator::Instance->CreateBottle();
    // The newest bottle is taken from the end of the list, and its scale is read before another
    // frame can let it grow.
    const Node& model = *Standing().back()->t;
    EXPECT_EQ(model.LocalScale().y, 0);
    Play("wait 0.05");
    EXPECT_THAT(model.LocalScale().y, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    Play("wait 1");
    // An exact comparison, so the growth has to end on 1 and not merely close to it.
    EXPECT_EQ(model.LocalScale().y, 1);
}

TEST_F(DailyMissionTest, OnceTimeIsUpALateHitOnlyScoresAndTheRifleIsSilent) {
    StartRound();
    // The shot is fired a quarter turn away from the bottles, so it starts the clock without
    // scoring. Turning back puts a bottle in the sights for the checks below.
    Play("turn 90 0.3\nwait 0.5\ntap Shoot\nturn -90 0.3");
    driver->RunUntil([] { return Timer().HasFinished(); }, "the end of the countdown");

    // With a bottle in the sights, a score of 0 after the tap can only mean that the shot did
    // nothing, not that it missed.
    ASSERT_TRUE(AimedBottle());
    Play("tap Shoot\nwait 0.5");
    EXPECT_EQ(Score(), 0);

    // Stands for a bullet that lands late: it earns its 10 points, but the second that a hit
    // normally adds must not bring the clock back from 0.
    AimedBottle()->Hit();
    EXPECT_EQ(Score(), 10);
    EXPECT_EQ(Timer().TimeLeft(), 0);
}

TEST_F(DailyMissionTest, EveryStandIsUsedOnceBeforeAnyAgainAndNoneHidesAnother) {
    StartRound();
    const std::size_t stands = BottleCreator::Instance->spawnPoints.size();
    while (Standing().size() < stands) BottleCreator::Instance->CreateBottle();

    std::set<int> headings;
    for (const Handle<Bottle>& bottle : Standing()) {
        const float yaw = YawOf(bottle->GetNode().Position());
        // Whole degrees, so bottles at 29.8 and 30.2 would share one entry and leave the set
        // smaller than the number of stands.
        headings.insert(RoundToInt(yaw));
        // Turn takes a change of heading, so the hero's present yaw is subtracted.
        driver->Turn(yaw - Hero().Yaw(), 0.2);
        Play("wait 1");
        // If another bottle stood in the way, the aim would find that one instead.
        EXPECT_EQ(AimedBottle(), bottle) << "at " << yaw << " degrees";
    }
    EXPECT_EQ(headings.size(), stands);
}

TEST_F(DailyMissionTest, AFreshInstallVisitsTheRangeTwiceByInputAloneIsPaidItsScoresAndKeepsTheSecondAsItsRecord) {
    Launch();
    Play(R"(until visible "Age Above 18"
            wait 1
            tap "Age Above 18"
            until scene "Main Menu")");
    // The first visit is free, and the next is paid for by an advertisement.
    const auto visit = [&] {
        // Starts and ends at the main menu, so that a second visit can follow the first directly.
        Play("until visible \"Daily Mission\"\nwait 1\ntap \"Daily Mission\"\nuntil scene \"Daily Mission\"");
        Play("until visible Start\nwait 0.5\ntap Start");
        // Called directly instead of by the `autoplay` command, because the test needs the score
        // that it returns.
        const BotResult result = PlayingMode()->autoplay(*driver, Driver::patience, casualSkill, Controls::Phone);
        EXPECT_TRUE(result.ended);
        Play("wait 6");
        ExpectLabelsFit();
        Play("tap Restart\nuntil scene \"Main Menu\"");
        return result.score;
    };

    const int first = visit();
    EXPECT_GT(first, 0);
    EXPECT_EQ(Data().coins.Value(), first);
    EXPECT_EQ(StoredCoins(), first);
    EXPECT_EQ(Data().dailyMissionRecords.score.Value(), 0);  // as the fortress's first round, it sets no record

    const int second = visit();
    EXPECT_GT(second, 0);
    // A new launch, so that the coins and records below come from what was stored.
    Launch();
    EXPECT_EQ(Data().coins.Value(), first + second);
    // A bullet still in the air when time ran out adds to the score, but comes too late for the record.
    EXPECT_THAT(Data().dailyMissionRecords.score.Value(),
                testing::AllOf(testing::Gt(0.9 * second), testing::Le(second)));
    EXPECT_EQ(Data().fortress.records.score.Value(), 0);
}

TEST_F(DailyMissionTest, EvenTheBestShotReachesTheResultsIsPaidAndSetsNoFortressRecord) {
    Launch();
    // One earlier visit is on record, so this round is not the first and may set a record. It is
    // written before the menu is loaded.
    Prefs().SetInt("PlayCount_Daily Mission", 1);
    Play("load \"Main Menu\"\nwait 2");
    Data().levelSettings = {GameType::Football, GameDifficultyType::Expert};  // whatever was played last
    Play("tap \"Daily Mission\"\nuntil visible Start\ntap Start");
    // The balance before the round, since the payment is checked as a difference.
    const int coins = Data().coins.Value();
    Play("autoplay 400 1");
    ASSERT_TRUE(Timer().HasFinished());
    const int score = Score();

    Play("until visible Exit");
    // The payment must be stored as soon as the results show, whereas the balance in memory is
    // checked only after the 8 seconds.
    EXPECT_EQ(StoredCoins(), coins + score);
    Play("wait 8");
    ExpectLabelsFit();
    EXPECT_THAT(TextOf("Report"), testing::HasSubstr("بطری"));

    EXPECT_EQ(Data().coins.Value(), coins + score);
    // A bullet still in the air when time ran out adds to the score, but comes too late for the record.
    EXPECT_THAT(Data().dailyMissionRecords.score.Value(), testing::AllOf(testing::Gt(0.9 * score), testing::Le(score)));
    EXPECT_EQ(Data().fortress.records.score.Value(), 0);
    Play("tap Restart\nuntil scene \"Main Menu\"");
}

}  // namespace
