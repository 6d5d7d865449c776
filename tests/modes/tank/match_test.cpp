/*
 * Follows a tank run from the briefing to its end: damage and death, score and streaks, the stored
 * records, daily tasks, upgrades and the screens around the run. The manager holds the state that
 * the rest depends on, so the tests step it through Briefing, Playing, Paused, NoAmmo and Ended
 * and check what is allowed in each. Effects outside the run, such as feedback, are read from the
 * list of recorded calls. The screen tests add the pause window, the shell offer and the results
 * to the scene and work them by key, by click or through the manager.
 */
#include "content/data/game_data.h"
#include "content/screens/results_screen.h"
#include "content/tank/tank_pause_screens.h"
#include "content/ui/coins.h"
#include "engine/ui/canvas.h"
#include "foundation/graphics/graphic_manager.h"
#include "frontend/tasks/daily_task_so.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/round/ui_end.h"
#include "modes/round/ui_game_pause_menu.h"
#include "modes/round/ui_no_bullet_end.h"
#include "modes/tank/match/tank_progress_so.h"
#include "modes/tank/match/tank_upgrade_set_so.h"
#include "modes/tank/tank_test.h"

namespace Tulvarin::TankMode::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class TankMatchTest : public TankTest {
protected:
    TankHealth& Health() const { return *manager->health; }
    TankDie& Die() const { return manager->health->die.operator*(); }
    // Drops what has been recorded so far, so that a following ElementsAre has to list just the
    // later calls.
    void TakeCalls() { calls.clear(); }
};

TEST_F(TankMatchTest, TheBriefingHoldsTheRunUntilItIsDismissed) {
    RunFor(3);
    EXPECT_EQ(manager->State(), TankGameState::Briefing);
    EXPECT_FALSE(manager->IsPlaying());
    // The match can already be found during the briefing, before the run starts.
    EXPECT_EQ(ITankMatch::Current.Get(), manager.Get());
    EXPECT_EQ(TankGameplayManager::Instance, manager);
    EXPECT_FALSE(Weapons().CanStrike());
    EXPECT_THAT(calls, ElementsAre("road"));
    Health().Damage(50, true, true);
    // Damage before play is ignored, so the run begins with all 100 hit points.
    EXPECT_FLOAT_EQ(Health().Current(), 100);

    manager->StartGame();
    RunFor(1);
    EXPECT_TRUE(Weapons().CanStrike());
    // The clock counts from StartGame; the 3 s of the briefing are not in it.
    EXPECT_NEAR(manager->Elapsed(), 1, 1e-3f);
}

TEST_F(TankMatchTest, ARamDestroysTheTankAtOnceWithTheDeathShakeAndEndsTheRun) {
    Node& point = TankNode().AddChild("Explosion Point", {0.5f, 1.5f, 1});
    Die().deathExplosionPoint = point;
    std::vector<Vec3> blasts;
    Die().onBlast.Subscribe([&](Vec3 at) { blasts.push_back(at); });
    Play();
    RunFor(1);
    TakeCalls();

    Health().Damage(10000, /*hitFeedback=*/true, /*resetStreak=*/true);
    EXPECT_TRUE(Die().IsDead());
    EXPECT_THAT(calls, ElementsAre("death shaken"));
    EXPECT_EQ(manager->State(), TankGameState::Ended);
    EXPECT_EQ(manager->EndReason(), TankGameplayManager::destroyedReason);
    // After 1 s at 8 m/s the tank is at z = 8, and the point is 1 ahead of it, so z = 9. The
    // point's height of 1.5 is dropped: the blast lies on the ground.
    const Vec3 ground{0.5f, 0, 9};
    ASSERT_THAT(blasts, testing::SizeIs(1));
    EXPECT_THAT(blasts[0], IsNear(ground, 0.01f));
    const Node* explosion = world.SceneRoot().FindChild("Tank Death Explosion");
    ASSERT_TRUE(explosion);
    EXPECT_THAT(explosion->Position(), IsNear(ground, 0.01f));

    // A destroyed tank takes no further damage, and the death is not reported a second time.
    Health().Damage(10, true, true);
    EXPECT_EQ(Health().Current(), 0);
    EXPECT_THAT(calls, ElementsAre("death shaken"));
}

TEST_F(TankMatchTest, AnEscapedSoldierCostsHitPointsWithoutTheHitFeedbackAndMayEndTheRunQuietly) {
    HapticPattern escape{.name = "escape"};
    Play();
    // Puts one hit in the ring, to show below that an escape leaves the streak alone.
    Score().CannonHit();
    manager->SoldierPassed(3, &escape);
    manager->SoldierPassed();
    // Both escapes cost 3, the second by default: 100 - 3 - 3. Without a pattern the second adds
    // no call to the record.
    EXPECT_FLOAT_EQ(Health().Current(), 94);
    EXPECT_THAT(calls, ElementsAre("road", "escape at 1"));
    EXPECT_EQ(Score().Ring(), 1);

    Health().Damage(15, /*hitFeedback=*/true, /*resetStreak=*/true);
    EXPECT_FLOAT_EQ(Health().Current(), 79);
    EXPECT_EQ(Score().Ring(), 0);
    EXPECT_THAT(calls, Contains("hit"));

    // Leaves 79 - 78 = 1 hit point, so the next escape is deadly.
    Health().Damage(78, true, true);
    TakeCalls();
    manager->SoldierPassed(3, &escape);
    EXPECT_EQ(manager->State(), TankGameState::Ended);
    // The death comes without the shake and before the escape's pattern, so the pattern has to get
    // through on a tank that is already dead.
    EXPECT_THAT(calls, ElementsAre("death", "escape at 1"));
}

TEST_F(TankMatchTest, EveryFifthHitInARowRaisesTheMultiplierAndPaysFiveShells) {
    Play();
    std::vector<int> rings;
    for (int hit = 1; hit <= 10; ++hit) {
        Score().CannonHit();
        rings.push_back(Score().Ring());
        if (hit == 5) {
            EXPECT_EQ(Score().Multiplier(), 2);
            EXPECT_EQ(Weapons().Shells(), 25);
        }
    }
    // The ring stays at 5 on the hit that fills it and starts again at 1 with the next, so a full
    // ring can be seen.
    EXPECT_THAT(rings, ElementsAre(1, 2, 3, 4, 5, 1, 2, 3, 4, 5));
    EXPECT_EQ(Score().Multiplier(), 3);
    EXPECT_EQ(Weapons().Shells(), 30);

    // Worth 10 x 3 = 30 at the current multiplier. The negative reward after it takes nothing
    // away, but its kill still counts.
    Score().EnemyKilled(10, 20, TankEnemyKind::Tank);
    Score().EnemyKilled(-5, 20, TankEnemyKind::Fortress);
    EXPECT_EQ(Score().Score(), 30);
    Score().ResetStreak();
    EXPECT_EQ(Score().Multiplier(), 1);
    EXPECT_EQ(Score().Ring(), 0);
    // A reset ends the running streak and keeps the best one.
    EXPECT_EQ(Score().BestStreak(), 10);
    Score().EnemyKilled(10, 20, TankEnemyKind::Soldier);
    // The multiplier is back at 1, so the kill adds 10 to the 30.
    EXPECT_EQ(Score().Score(), 40);
    EXPECT_EQ(Score().Kills(), 3);
    // The fortress is in the total of three but in neither of the two counts by kind.
    EXPECT_EQ(Score().TankKills(), 1);
    EXPECT_EQ(Score().SoldierKills(), 1);

    manager->EndGame("test", 0);
    // Hits and kills after the end, such as from a shell still in flight, change nothing.
    Score().CannonHit();
    Score().EnemyKilled(10, 20, TankEnemyKind::Soldier);
    EXPECT_EQ(Score().Kills(), 3);
    EXPECT_EQ(Score().Ring(), 0);
}

// The progress refers to the records beside it by address, so a Records must stay where it was
// made: a copy's progress would still write to the original.
struct Records {
    IntSO maxScore{"Test Tank Max Score"};
    IntSO maxKill{"Test Tank Max Kill"};
    IntSO maxKillAccuracy{"Test Tank Max Kill Accuracy"};
    IntSO maxKillInARow{"Test Tank Max Kill In A Row"};
    IntSO maxKillDistance{"Test Tank Max Kill Distance"};
    TankProgressSO progress{.maxScore = &maxScore,
                            .maxKill = &maxKill,
                            .maxKillAccuracy = &maxKillAccuracy,
                            .maxKillInARow = &maxKillInARow,
                            .maxKillDistance = &maxKillDistance};
};

TEST_F(TankMatchTest, ARunThatBeatsTheMostKillsStoresItsAccuracyAndMeanDistance) {
    Records records;
    records.maxKill.SetValue(10);
    records.maxScore.SetValue(500);
    Score().progress = manager->progress = &records.progress;
    Play();
    for (int shot = 0; shot < 9; ++shot) Score().CannonFired();
    for (int hit = 0; hit < 7; ++hit) Score().CannonHit();
    // The fifth hit raised the multiplier to 2, so these kills score 12 x 10 x 2 = 240, short of
    // the stored 500.
    for (int kill = 0; kill < 12; ++kill) Score().EnemyKilled(10, 20, TankEnemyKind::Soldier);

    manager->EndGame("test", 0);
    EXPECT_EQ(records.maxKill.Value(), 12);
    // 7 hits from 9 shots are 77.8 %, rounded to 78.
    EXPECT_EQ(records.maxKillAccuracy.Value(), 78);
    EXPECT_EQ(records.maxKillDistance.Value(), 20);
    EXPECT_EQ(records.maxKillInARow.Value(), 7);
    EXPECT_EQ(records.maxScore.Value(), 500);
    EXPECT_EQ(manager->BestScore(), 500);
}

TEST_F(TankMatchTest, ARunThatDoesNotBeatTheMostKillsKeepsTheirAccuracyAndDistance) {
    Records records;
    records.maxKill.SetValue(12);
    records.maxKillAccuracy.SetValue(40);
    records.maxKillDistance.SetValue(33);
    Score().progress = &records.progress;
    Play();
    Score().CannonFired();
    Score().CannonHit();
    // One kill against a record of 12. Its own accuracy of 100 % and distance of 5 must not
    // replace the stored values, which belong to the run with the most kills.
    Score().EnemyKilled(10, 5, TankEnemyKind::Bazooka);

    manager->EndGame("test", 0);
    EXPECT_EQ(records.maxKillAccuracy.Value(), 40);
    EXPECT_EQ(records.maxKillDistance.Value(), 33);
    // The score has a record of its own, still empty here, so 10 is stored although the kills were
    // not beaten.
    EXPECT_EQ(records.maxScore.Value(), 10);
}

TEST_F(TankMatchTest, KillsFullRingsAndTheEndOfARunCountTowardTheDaysTasks) {
    TaskTypeSO kill, hit, circle, end;
    DailyTaskSO pool{"Tank Test"};
    // Builds a task that needs 99 counts, so that none is completed during the test. The name is
    // copied from the tag, so the tag's info has to be set first.
    const auto task = [&](TaskDifficultyType difficulty, const TaskTypeSO& tag) {
        pool.allTasks.push_back(
            {.name = tag.info, .difficulty = difficulty, .conditions = {&tag}, .numberNeedMinMax{99, 99}});
    };
    kill.info = "Kill";
    circle.info = "Circle";
    end.info = "End";
    task(TaskDifficultyType::Easy, kill);
    task(TaskDifficultyType::Medium, circle);
    task(TaskDifficultyType::Hard, end);
    const TankProgressSO progress{.dailyTasks = &pool,
                                  .killTasks = {&kill},
                                  .endTasks = {&end},
                                  .cannonHitTasks = {&hit},
                                  .circleTasks = {&circle}};
    Score().progress = &progress;
    Play();
    // Eleven hits fill the ring at the fifth and the tenth, which gives two circles; the eleventh
    // starts a third.
    for (int shot = 0; shot < 11; ++shot) Score().CannonHit();
    Score().EnemyKilled(10, 30, TankEnemyKind::Soldier);
    Score().EnemyKilled(10, 30, TankEnemyKind::Tank);
    manager->EndGame("test", 0);
    // The second call must not count the end of the run twice.
    manager->EndGame("test", 0);

    EXPECT_EQ(pool.GetTask(0)->currentNumber, 2);
    EXPECT_EQ(pool.GetTask(1)->currentNumber, 2);
    EXPECT_EQ(pool.GetTask(2)->currentNumber, 1);
}

TEST_F(TankMatchTest, StatsComeFromTheTracksUnlessOverriddenAndShellsRoundToEven) {
    IntSO level{"Test Tank Level", 0};
    UpgradeElementSO shells{.levelEntity = &level, .levels = {{12.5f}, {13.5f}, {0.4f}}};
    const UpgradeElementSO empty;
    TankInit& init = *manager->tankInit;
    init.magazineNumberUpgradeEntity = &shells;
    init.healthUpgradeEntity = &empty;
    // 12.5 goes down to 12 and 13.5 up to 14, both to the even neighbour. 0.4 would round to 0 and
    // is raised to one shell.
    for (const auto& [index, expected] : {std::pair{0, 12}, {1, 14}, {2, 1}}) {
        level.SetValue(index);
        init.Initialize(*manager);
        EXPECT_EQ(Weapons().MaxShells(), expected) << index;
    }
    // A track without levels still leaves the tank one hit point.
    EXPECT_FLOAT_EQ(Health().Maximum(), 1);
    // From here the magazine no longer comes from the track, whose level would give 1 shell.
    init.useMagazineNumberUpgradeValue = true;
    init.Initialize(*manager);
    EXPECT_EQ(Weapons().MaxShells(), 20);

    const TankUpgradeSetSO set{.shellCapacity = &shells, .heatDuration = &shells, .health = &empty};
    // The loop left the level at 2. Two entries share that track, and it is counted once, not as
    // 4.
    EXPECT_EQ(set.TotalPurchasedLevels(), 2);
}

/// With the tank's pause window and out-of-shells offer in the scene.
class TankScreensTest : public TankMatchTest {
protected:
    TankScreensTest() {
        // The templates go in before the prefabs are initialized, and both before the scene that
        // uses them is spawned.
        RegisterRewardTemplates(Data().prefabs);
        Data().prefabs.Initialize();
        Spawn([&](Node& scene) {
            AddRewardLayer(scene);
            results = AddResultsScreen(scene, Data().fortress, ResultsFor::Fortress);
            auto& graphics = scene.AddChild("Graphics").Add<GraphicManager>();
            graphics.graphicSO = &Data().settings.graphics;
            offer = AddTankPauseScreens(scene, AddCanvas(scene, "Controls").GetNode(), *manager, graphics).offer;
        });
    }

    // Press and release fall in separate frames, so pressing the same key again counts as a new
    // press.
    void Press(::Key key) {
        Service<Input>().Push(key, true);
        RunFrames(1);
        Service<Input>().Push(key, false);
        RunFrames(1);
    }

    bool ShowsResults() const { return results->canvas->IsEnabled(); }

    Handle<UINoBulletEnd> offer;
    Handle<UIEnd> results;
};

TEST_F(TankScreensTest, TheEndScreenOpensAMomentAfterTheTankIsDestroyedAndOnlyOnce) {
    Play();
    EXPECT_FALSE(ShowsResults());
    manager->health->Damage(10000, true, true);
    // The end screen waits between 1.6 and 1.8 s after the death.
    RunFor(1.6);
    EXPECT_FALSE(ShowsResults());
    RunFor(0.2);
    EXPECT_TRUE(ShowsResults());

    // The run has already ended, so the first reason stands.
    manager->EndGame("again", 0);
    EXPECT_EQ(manager->EndReason(), TankGameplayManager::destroyedReason);
}

TEST_F(TankScreensTest, EscapePausesAndResumesPlayButNeitherTheBriefingNorTheOffer) {
    RunFrames(2);
    Press(Key::Escape);
    EXPECT_EQ(manager->State(), TankGameState::Briefing);

    manager->StartGame();
    Press(Key::Escape);
    EXPECT_EQ(manager->State(), TankGameState::Paused);
    EXPECT_EQ(Time().scale, 0);
    // Frames go on running during the pause, but at a time scale of 0 the tank covers no ground.
    const float distance = manager->motor->Distance();
    RunFor(1);
    EXPECT_EQ(manager->motor->Distance(), distance);
    Press(Key::Escape);
    EXPECT_EQ(manager->State(), TankGameState::Playing);
    EXPECT_EQ(Time().scale, 1);

    manager->ShowNoAmmo();
    // The offer has to be answered; Escape neither closes it nor puts the pause on top of it.
    Press(Key::Escape);
    EXPECT_EQ(manager->State(), TankGameState::NoAmmo);
}

TEST_F(TankScreensTest, TheOfferThatIsGivenNoRoundSellsItsShellsToTheTank) {
    Play();
    Data().coins.SetValue(1000000);
    offer->paidRevive = 5;
    const int shells = Weapons().Shells();
    manager->ShowNoAmmo();
    ASSERT_EQ(manager->State(), TankGameState::NoAmmo);
    offer->ClickOnMoneyContinue();
    RunFor(3);  // long enough for the coins to fly
    EXPECT_EQ(manager->State(), TankGameState::Playing);
    EXPECT_EQ(Weapons().Shells(), shells + 5);
    EXPECT_LT(Data().coins.Value(), 1000000);
}

TEST_F(TankScreensTest, TheResultsThatAreGivenNoRoundLeaveTheTanksRunForTheMenu) {
    // An empty scene under the name that leaving the results loads.
    world.scenes.Register("Main Menu", [](Node&) {});
    Play();
    manager->EndGame("test", 0);
    RunFor(1);
    ASSERT_TRUE(ShowsResults());
    results->ClickOnExit();  // the first press completes the count
    results->ClickOnExit();
    RunFrames(2);
    EXPECT_EQ(world.scenes.ActiveName(), "Main Menu");
}

TEST_F(TankScreensTest, LosingFocusMidHoldStopsTheGunsAndPausesOnlyWhilePlaying) {
    // Losing the focus in the briefing must not pause: the run has not started, and the state
    // stays as it was.
    world.NotifyFocus(false);
    RunFrames(1);
    EXPECT_EQ(manager->State(), TankGameState::Briefing);

    Play();
    Service<Input>().Push({PointerEvent::Kind::Down, 0, {540, 960}});
    // Past the time a still finger needs to start the guns.
    RunFor(0.4);
    ASSERT_TRUE(Weapons().SmallGunHeld());
    world.NotifyFocus(false);
    RunFrames(1);
    // The finger has not lifted, so it is the loss of focus that ends the hold; otherwise the guns
    // would still be held after the pause.
    EXPECT_FALSE(Weapons().SmallGunHeld());
    EXPECT_EQ(manager->State(), TankGameState::Paused);
}

TEST_F(TankScreensTest, RunningDryOpensTheOfferWhichReturnsWithNoShellOrWithThoseItGives) {
    Play();
    // A magazine of one shell, so that the next shot empties it.
    Weapons().Initialize(*manager, 1, 0.1f, 0.5f);
    ASSERT_TRUE(Weapons().TryFireShell());
    RunFor(0.2);
    // The attempt without a shell fails, and the offer stands open with the clock stopped.
    EXPECT_FALSE(Weapons().TryFireShell());
    EXPECT_EQ(manager->State(), TankGameState::NoAmmo);
    EXPECT_EQ(Time().scale, 0);

    manager->CloseNoAmmo();
    EXPECT_EQ(manager->State(), TankGameState::Playing);
    EXPECT_EQ(Weapons().Shells(), 0);
    // Closing the offer gave nothing, so trying to fire brings it straight back.
    EXPECT_FALSE(Weapons().TryFireShell());
    EXPECT_EQ(manager->State(), TankGameState::NoAmmo);

    manager->Revive(5);
    EXPECT_EQ(manager->State(), TankGameState::Playing);
    EXPECT_EQ(Time().scale, 1);
    EXPECT_EQ(Weapons().Shells(), 5);
    // Not in NoAmmo any more, so a repeated revive adds no shells.
    manager->Revive(5);
    EXPECT_EQ(Weapons().Shells(), 5);
}

TEST_F(TankScreensTest, LeavingFromThePauseLeavesTheClockRunningInTheNextScene) {
    world.scenes.Register("Main Menu", [](Node&) {});
    Play();
    // The pause sets the time scale to 0, and the clock outlives the scene, so leaving has to set
    // it running again or the menu would stand still.
    manager->SetPaused(true);
    manager->GoToMenu();
    RunFrames(2);
    EXPECT_EQ(world.scenes.ActiveName(), "Main Menu");
    EXPECT_EQ(Time().scale, 1);
    // The old scene's manager must not remain reachable once the menu is up.
    EXPECT_FALSE(TankGameplayManager::Instance);
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
