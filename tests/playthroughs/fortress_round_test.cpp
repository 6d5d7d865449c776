/*
 * Plays rounds of the fortress mode through scripted touches and checks what they leave behind:
 * score, streak, ammunition, coins, records and daily tasks. Most tests begin with a quiet round,
 * put their own enemies and bullets in front of or behind the hero, fire by tapping Shoot, and
 * then read the round's singletons. Launch starts the game again on the same stored data, so a
 * second call shows what had reached the disk. A gun holds 5 bullets and a plain kill is worth 10
 * points, and many expected numbers below follow from these two.
 */
#include "content/data/game_data.h"
#include "content/fortress/arena/enemies.h"
#include "content/fortress/arena/field_templates.h"
#include "content/fortress/arena/projectiles.h"
#include "drive/bot.h"
#include "drive/crowd.h"
#include "engine/audio/audio.h"
#include "engine/navigation/nav_graph.h"
#include "engine/storage/preferences.h"
#include "foundation/graphics/camera_manager.h"
#include "modes/fortress/enemy_bullet.h"
#include "modes/fortress/enemy_pathfinding_mover_fortress.h"
#include "modes/fortress/explosive_barrel.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/hero_health.h"
#include "modes/fortress/hero_sniper.h"
#include "modes/fortress/score_system.h"
#include "modes/fortress/spawner_manager.h"
#include "modes/round/ui_hit_pulse.h"
#include "playthroughs/round_test.h"

namespace {

using Enemy = EnemyPathfindingMoverFortress;
using testing::Contains;

class FortressRoundTest : public RoundTest {
protected:
    static ScoreSystem& Score() { return *ScoreSystem::instance; }

    /// He stands still either way; one who is exposed counts as running.
    static Enemy& PlaceEnemy(float distance, bool exposed) {
        // He stands on the negative z axis, where an unturned hero's shot goes, so the tests need
        // no aiming.
        auto& enemy = Data().prefabs.GetPrefab(enemies::weak).Create({0, 0, -distance}).Get<Enemy>();
        enemy.ai->simulateMovement = exposed;
        enemy.ai->isStopped = !exposed;
        return enemy;
    }

    // The second of waiting lets the shot land before its result is read, and lets the gun be
    // ready for the next tap.
    void Shoot() { Play("tap Shoot\nwait 1"); }
    // On an empty gun the tap loads a magazine instead of firing, and 3 s cover the reload. Kill
    // calls this before it places its enemy, so that the shot which follows is a real one.
    void ReloadIfEmpty() {
        if (Magazine().BulletNumber() == 0) Play("tap Shoot\nwait 3");
    }
    void Kill(int count) {
        for (int i = 0; i < count; ++i) {
            ReloadIfEmpty();
            PlaceEnemy(20, true);
            Shoot();
        }
    }

    // The bullet starts 10 units away on the positive z side, opposite the placed enemies, and has
    // a second to arrive.
    void TakeHit() {
        Data().prefabs.GetPrefab(bullets::enemy).Create({0, 1, 10}).Get<EnemyBullet>().Initialize();
        Play("wait 1");
    }
};

TEST_F(FortressRoundTest, AFreshInstallPlaysTwoRoundsIsPaidItsScoresAndKeepsTheSecondAsItsRecord) {
    Launch();
    Play(R"(until visible "Age Above 18"
            wait 1
            tap "Age Above 18"
            until scene "Main Menu")");
    const auto playRound = [&] {
        Play("until visible Play\nwait 1\ntap Play\nuntil visible Start\nwait 1\ntap Start");
        const BotResult result = Autoplay(*driver, 600, 0.3f);
        EXPECT_TRUE(result.ended);
        Play("wait 6");
        ExpectLabelsFit();
        return result.score;
    };

    // One task with a target of 900 replaces the day's own, far enough off that its counter shows
    // the plain number of kills.
    DailyTaskSO& tasks = Data().fortress.tasks;
    tasks.allTasks = {{.name = "Kills", .conditions = {&Data().fortress.tags.kill}, .numberNeedMinMax = {900, 900}}};
    tasks.GenerateNewTasksForToday();

    const int first = playRound();
    EXPECT_GT(first, 0);
    EXPECT_GE(tasks.GetTask(0)->currentNumber, Score().KilledEnemy());  // a barrel's kills are no good shots
    EXPECT_EQ(Data().coins.Value(), first);
    // The first game is paid but sets no record; the second one does, which is why the score
    // record below equals the second score and not the better of the two.
    EXPECT_EQ(Data().fortress.records.score.Value(), 0);
    Play("tap Restart\nuntil scene Main Menu");  // after the first game it leads to the menu

    const int second = playRound();
    const int kills = Score().KilledEnemy();
    Play("tap Restart\nwait 1\nuntil visible Continue");
    Launch();
    EXPECT_EQ(Data().coins.Value(), first + second);
    EXPECT_EQ(Data().fortress.records.score.Value(), second);
    EXPECT_EQ(Data().fortress.records.kills.Value(), kills);
    // The two rounds played and the third, which the last Restart opened, make 3. The first
    // Restart led to the menu and counted nothing.
    EXPECT_EQ(Prefs().GetInt("PlayCount_Fortress"), 3);
}

TEST_F(FortressRoundTest, WavesComeWhetherTheBriefingIsLeftBeforeOrAfterTheGroundIsMapped) {
    for (const bool hurried : {true, false}) {
        Launch();
        // One earlier play is written in, so that this does not count as the first game, which the
        // mode treats differently.
        Prefs().SetInt("PlayCount_Fortress", 1);
        Play(hurried ? "start Sniper Easy" : "start Sniper Easy\nwait 5");
        // Proves that the two runs really differ: left at once, the briefing ends before the graph
        // is scanned; after 5 s the scan is done.
        EXPECT_EQ(NavGraph::Instance->IsScanned(), !hurried);
        Play("tap Continue\nwait 10");
        EXPECT_GT(CountLivingEnemies(), 0) << hurried;
    }
}

TEST_F(FortressRoundTest, OnlyAReleaseWhereThePressWasFires) {
    StartQuietRound();
    // The press is at 700 800. A release 2 units to the right still fires and one 3 units away
    // does not. In the last case the finger comes up exactly where it went down, but a second
    // finger's tap in between has already called the shot off.
    const std::pair<const char*, int> cases[] = {
        {"up 702 800", 1},
        {"up 703 800", 0},
        {"up -50 3000", 0},
        {"focus off\nwait 0.1\nfocus on", 0},
        {"down 200 1200 1\nup 200 1200 1\nwait 0.1\nup 700 800", 0},
    };
    for (const auto& [release, shots] : cases) {
        const int before = Magazine().BulletNumber();
        Play(fmt::format("down 700 800\nwait 0.2\n{}\nwait 1", release));
        EXPECT_EQ(before - Magazine().BulletNumber(), shots) << release;
        // A press that fires nothing must still end the aim, or the hero would stay in it.
        EXPECT_FALSE(Hero().Get<HeroSniper>().IsAiming()) << release;
    }
}

TEST_F(FortressRoundTest, TurningThePhoneOrHoldingAKeyToTheRightTurnsTheViewRight) {
    StartQuietRound();
    for (const char* turn :
         {"turn 30 0.3", "key down D\nwait 0.6\nkey up D", "key down Right\nwait 0.6\nkey up Right"}) {
        // Taken afresh for each turn, because the turn before has left the view pointing
        // elsewhere.
        const Vec3 rightOnScreen = CameraManager::CurrentCam()->GetNode().Right();
        const Vec3 before = Hero().Forward();
        Play(fmt::format("{}\nwait 1", turn));
        // Turning right by an angle moves the forward vector along the old right by about its
        // sine, so 0.1 asks for roughly 6 degrees; a turn to the left would come out negative.
        EXPECT_GT(Dot(Hero().Forward() - before, rightOnScreen), 0.1f) << turn;
    }
}

TEST_F(FortressRoundTest, AHitReddensTheScreensEdgeAtOnceAndTheMoreAsHealthRunsLow) {
    StartQuietRound();
    auto& health = Hero().Get<HeroHealth>();
    const float full = health.health;
    // He has to live through both hits, since the test compares the second flash with the first.
    ASSERT_GE(full, 3);
    const Image& edge = *World::Current().FindAll<UIHitPulse>().at(0)->edge;
    const auto alpha = [&] { return edge.IsEnabled() && IsVisible("Hit Pulse/Edge") ? edge.color.a : 0.0f; };
    EXPECT_EQ(alpha(), 0);

    // The flash of each hit, and what is left of it a second later.
    std::vector<std::pair<float, float>> seen;
    for (int hit = 0; hit < 2; ++hit) {
        const float before = health.health;
        Data().prefabs.GetPrefab(bullets::enemy).Create({0, 1, 10}).Get<EnemyBullet>().Initialize();
        // Stops on the frame in which health drops, so the flash is read before it fades; a fixed
        // wait would miss its height.
        driver->RunUntil([&] { return health.health < before; }, "the hit");
        const float flash = alpha();
        Play("wait 1.5");
        seen.emplace_back(flash, alpha());
    }
    EXPECT_GT(seen[0].first, 0.5f);
    EXPECT_GT(seen[1].first, seen[0].first);
    EXPECT_LT(seen[0].second, seen[0].first / 2);
    EXPECT_GT(seen[1].second, seen[0].second);
}

TEST_F(FortressRoundTest, AShotPassesOverCoverToARunnerAndOtherwiseBreaksTheStreak) {
    StartQuietRound();
    Kill(1);
    // Both stand on one line with the covered enemy in front, so the shot has to pass him to reach
    // the runner.
    const Handle<Enemy> covered = PlaceEnemy(15, false);
    const Handle<Enemy> runner = PlaceEnemy(55, true);
    Shoot();
    EXPECT_TRUE(runner->IsDead());
    EXPECT_EQ(Score().Score(), 20);

    // Empties the list of sounds, so that the next check hears what this second shot caused and
    // nothing earlier.
    Service<Audio>().played.Take();
    Shoot();
    EXPECT_FALSE(covered->IsDead());
    EXPECT_THAT(Service<Audio>().played.Take(), Contains("multiplier_down"));

    GameplayManager::Instance->EndGame();
    const Records& records = Data().fortress.records;
    // Two kills from three shots are 66.7 percent, kept as 67. The kills were made at 20 and 55,
    // whose mean of 37.5 is kept as 38.
    EXPECT_EQ(records.kills.Value(), 2);
    EXPECT_EQ(records.accuracy.Value(), 67);
    EXPECT_EQ(records.distance.Value(), 38);
}

TEST_F(FortressRoundTest, TenHitsGiveAMagazineAndTheEleventhDoublesWhatComesAfter) {
    StartQuietRound();
    const int full = Magazine().MaxMagazineNumber();
    Kill(9);
    // Five kills empty the gun, so the sixth costs a magazine; the tenth hit then gives it back.
    EXPECT_EQ(Magazine().MagazineNumber(), full - 1);
    Kill(1);
    EXPECT_EQ(Magazine().MagazineNumber(), full);
    Kill(2);
    // Eleven kills count 10 each and the twelfth, the first after the doubling, counts 20: 130 in
    // all.
    EXPECT_EQ(Score().Score(), 11 * 10 + 20);

    // A barrel neither extends the streak nor breaks it; a wound does break it.
    auto& barrel = Data().prefabs.GetPrefab(field::barrel).Create({0, 0, -30}).Get<ExplosiveBarrel>();
    // No reload is needed first: the gun was refilled after the tenth kill and has fired twice
    // since, which leaves 3 bullets.
    Shoot();
    EXPECT_FALSE(barrel.CanBeHit());
    EXPECT_EQ(Score().KilledEnemy(), 12);
    EXPECT_EQ(Score().Multiplier(), 2);
    TakeHit();
    EXPECT_EQ(Score().Multiplier(), 1);
}

TEST_F(FortressRoundTest, HoldingOnAfterTheLastBulletReloadsAndNoShotIsAllowedMeanwhile) {
    StartQuietRound(/*earlierPlays=*/0);
    EXPECT_EQ(Magazine().MagazineNumber(), 20);
    for (int i = 0; i < 4; ++i) Shoot();
    // The fifth tap fires the last bullet, and the finger that goes down right after it is still
    // held while the reload takes a magazine, 20 to 19.
    Play("tap Shoot\ndown 700 800\nwait 1");
    EXPECT_EQ(Magazine().MagazineNumber(), 19);

    Play("up 700 800\nwait 0.1");
    // The new bullets are counted before the reload is over, so 5 here means that the release
    // fired nothing.
    EXPECT_EQ(Magazine().BulletNumber(), 5);
    Play("wait 2");
    Shoot();
    EXPECT_EQ(Magazine().BulletNumber(), 4);

    // With 19 magazines left, 19 are refused and 18 are granted: one has to remain.
    EXPECT_FALSE(Magazine().TrySpendMagazines(19));
    EXPECT_TRUE(Magazine().TrySpendMagazines(18));
}

TEST_F(FortressRoundTest, RunningDryFreezesTheRoundUntilARevivePutsALoadedMagazineInTheGun) {
    StartQuietRound();
    const auto runDry = [&] {
        // Leaves the single magazine that cannot be spent; once it is shot empty, the next tap
        // finds nothing to load and time stops.
        Magazine().TrySpendMagazines(Magazine().MagazineNumber() - 1);
        while (Magazine().BulletNumber() > 0) Shoot();
        Play("tap Shoot\nwait 0.5");
        EXPECT_EQ(Time().scale, 0);
        EXPECT_FALSE(IsVisible("Shoot"));
    };

    runDry();
    // The revive costs 100 coins for each magazine of a full supply, so exactly that sum must end
    // at 0.
    Data().coins.SetValue(Magazine().MaxMagazineNumber() * 100);
    Play("tap Pay\nwait 3");
    EXPECT_EQ(Time().scale, 1);
    EXPECT_EQ(Data().coins.Value(), 0);
    EXPECT_EQ(Magazine().MagazineNumber(), Magazine().MaxMagazineNumber());
    EXPECT_EQ(Magazine().BulletNumber(), 5);

    runDry();
    GameplayManager::Instance->Revive(1);
    Play("wait 3");
    EXPECT_TRUE(IsVisible("Shoot"));
    EXPECT_EQ(Magazine().MagazineNumber(), 1);
    Shoot();
    EXPECT_EQ(Magazine().BulletNumber(), 4);
}

TEST_F(FortressRoundTest, DeathEndsTheRoundOnceAndATiedKillRecordKeepsItsAccuracy) {
    StartQuietRound();
    FortressData& data = Data().fortress;
    data.tasks.allTasks = {{.name = "Rounds", .conditions = {&data.tags.roundEnd}, .numberNeedMinMax = {5, 5}},
                           {.name = "Score",
                            .difficulty = TaskDifficultyType::Medium,
                            .conditions = {&data.tags.score},
                            .numberNeedMinMax = {500, 500}}};
    data.tasks.GenerateNewTasksForToday();
    // The round below also makes 2 kills, but without a miss. If a tie replaced the record, its
    // accuracy would no longer be 40.
    data.records.kills.SetValue(2);
    data.records.accuracy.SetValue(40);
    Kill(2);

    Hero().Get<HeroHealth>().health = 1;
    TakeHit();
    // The hit has already ended the round. This second end must not count, so the task stays at 1
    // and the coins at 20.
    GameplayManager::Instance->EndGame();
    EXPECT_FALSE(IsVisible("Exit"));
    const float heading = Hero().Yaw();
    // A dead hero neither turns nor fires: the heading holds, and the 5 bullets less two kills
    // stay at 3. The 7 s also let the results open.
    Play("turn 40 0.2\ntap Shoot\nwait 7");

    EXPECT_TRUE(IsVisible("Exit"));
    EXPECT_EQ(Hero().Yaw(), heading);
    EXPECT_EQ(Magazine().BulletNumber(), 3);
    EXPECT_EQ(data.tasks.GetTask(0)->currentNumber, 1);
    EXPECT_EQ(data.tasks.GetTask(1)->currentNumber, 20);
    EXPECT_EQ(data.records.accuracy.Value(), 40);
    EXPECT_EQ(Data().coins.Value(), 20);
}

TEST_F(FortressRoundTest, TheScoreIsPaidAndStoredAsTheResultsOpenAndTheCountOnlyShowsIt) {
    StartQuietRound();
    Kill(2);
    GameplayManager::Instance->EndGame();
    Play("until visible Exit");
    // Read from the store as soon as Exit shows, before the coins on screen have been counted up.
    EXPECT_EQ(StoredCoins(), 20);
    Play("wait 5");
    EXPECT_EQ(Data().coins.Value(), 20);
    EXPECT_EQ(TextOf("Coins"), "20");
    Play("tap Exit\nuntil scene \"Main Menu\"");
    EXPECT_EQ(StoredCoins(), 20);
}

TEST_F(FortressRoundTest, TheRecordNeverReachesTheDiskWithoutThePayWhateverHappensBeforeTheResults) {
    StartQuietRound();
    Kill(2);
    GameplayManager::Instance->EndGame();
    // A phone put away as the hero falls stores the record; the system may end the game there.
    Play("focus off\nfocus on");
    // A missing or broken file becomes an empty Json, so the test reaches its expectations instead
    // of stopping here.
    const Json stored = Json::Parse(ReadFile(dataFolder / "preferences.json").value_or("")).value_or(Json());
    EXPECT_EQ(stored[Data().fortress.records.score.name].AsInt(), 20);
    EXPECT_EQ(StoredCoins(), 20);

    // Leaving through the pause menu before the results open, and a later kill shot, are paid once, and fully.
    PlaceEnemy(20, true);
    // The first 20 points were paid when the focus went. Leaving adds the 10 of this third kill,
    // so the coins end at 30 and not at 50.
    Play("tap Shoot\nwait 0.3\ntap Pause\nwait 0.5");
    const int score = Score().Score();
    EXPECT_EQ(score, 30);
    Play("tap Exit\nuntil scene \"Main Menu\"");
    EXPECT_EQ(Data().coins.Value(), score);
    EXPECT_EQ(StoredCoins(), score);
}

TEST_F(FortressRoundTest, AnEnemyWhoEntersInTheLastFrameOfTheRoundIsStoppedToo) {
    StartQuietRound();
    Enemy& latecomer = PlaceEnemy(20, true);
    // No frame runs between his entering and the end of the round, so he has not had an update of
    // his own when everyone is stopped.
    SpawnerManager::Instance->n60spawners.front()->InitializeEnemy(latecomer.GetNode());
    GameplayManager::Instance->EndGame();
    Play("wait 0.5");
    EXPECT_FALSE(latecomer.IsMoving());
}

TEST_F(FortressRoundTest, AFingerLiftedBehindTheLoadingScreenDoesNotFreezeTheMenu) {
    StartQuietRound();
    Magazine().TrySpendMagazines(Magazine().MagazineNumber() - 1);
    for (int i = 0; i < 4; ++i) Shoot();
    // The tap fires the last bullet of the last magazine, and the finger goes down on a dry gun
    // just before the pause. A dry gun stops time, and that must not follow the player into the
    // menu.
    Play("tap Shoot\ndown 700 800\ntap Pause\nuntil visible Exit\nwait 0.5\ntap Exit\nuntil scene Main Menu");
    EXPECT_EQ(Time().scale, 1);
}

}  // namespace
