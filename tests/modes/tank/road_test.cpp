/*
 * Drives the level spawner along a simulated road, frame by frame, and checks what it places
 * there: timed men on foot, hazard rows, mines and squads. A typical test sets the spawner's
 * fields, starts play, makes the tank last, and then compares the rented pool objects before and
 * after a frame to find what is new. Placement is drawn at random, so the checks are mostly ranges
 * with a little slack for the distance the tank covers within a frame. Expected times and
 * distances are turned into each other at the tank's 8 m/s, and sixty frames make a second except
 * in the hour-long run.
 */
#include <algorithm>
#include <map>
#include <numeric>
#include <ranges>
#include <set>

#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/tank/match/tank_upgrade_set_so.h"
#include "modes/tank/tank_test.h"
#include "modes/tank/world/tank_effect.h"
#include "modes/tank/world/tank_enemy.h"
#include "modes/tank/world/tank_level_spawner.h"
#include "modes/tank/world/tank_mine.h"

namespace Tulvarin::TankMode::Testing {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;

/// Lays nothing, and says when it was asked to, with the number of enemies there were then.
struct SceneryDouble final : Component, ITankScenery {
    // Points at the fixture's log and must be set before the spawner first calls the double, which
    // is why the tests assign it in the SpawnWith callback.
    Calls* calls = nullptr;
    void Prepare(TankLevelSpawner& spawner) override {
        // Logs the spawner's look-ahead, so an expected "prepare 115" also pins the spawn distance
        // that the other tests measure from.
        calls->push_back(fmt::format("prepare {}", spawner.spawnAhead));
    }
    void ExtendScenery() override {
        // The count taken at this moment shows the order within a frame: a zero in the first frame
        // of play means the road was extended before anyone was placed on it.
        calls->push_back(fmt::format("extend with {}", TankEnemy::ActiveEnemies().size()));
    }
};

/// The tank on a road of its own: the spawner, with a seed, and the four enemies, the mine, the enemies' shells and
/// the effects in the spawner's pools. The enemies have no bodies and go back to their pools as soon as they die.
class TankRoadTest : public TankTest {
protected:
    // Fixed so that the draws repeat from run to run; the tests that ask for least counts or exact
    // sets of squad sizes depend on that.
    static constexpr int seed = 7;

    explicit TankRoadTest(GameDifficultyType difficulty = GameDifficultyType::Easy) : TankTest(difficulty) {
        AddEnemyTemplate("Tank Soldier", TankEnemyKind::Soldier);
        AddEnemyTemplate("Tank Bazooka", TankEnemyKind::Bazooka);
        AddEnemyTemplate("Tank Enemy", TankEnemyKind::Tank);
        AddEnemyTemplate("Tank Fortress", TankEnemyKind::Fortress);
        road.Add(
            "Tank Mine", [this](Node& node) { node.Add<TankMine>([&](TankMine& m) { m.prefab = &road; }); },
            Pooling::On);
        // The builders run after this loop has moved on, so they capture the key by value. The
        // pointer stays valid because it refers to a string literal.
        for (const char* key :
             {"Tank Explosion", "Tank Muzzle", "Tank Death Explosion", "Tank Fortress Death Explosion"}) {
            road.Add(
                key,
                [this, key](Node& node) {
                    node.Add<TankEffect>([&](TankEffect& e) {
                        e.prefab = &road;
                        e.prefabName = key;
                    });
                },
                Pooling::On);
        }
        road.Add(
            "Tank Enemy Shell",
            [this](Node& node) {
                node.Add<TankProjectile>([&](TankProjectile& p) {
                    p.prefab = &road;
                    p.prefabName = "Tank Enemy Shell";
                });
            },
            Pooling::On);

        // The templates are registered above, before the spawner that rents from them is created,
        // and the manager is given the spawner afterwards.
        spawner = SpawnWith<TankLevelSpawner>([&](TankLevelSpawner& s) {
            s.prefab = &road;
            s.directorSeed = seed;
        });
        manager->spawner = spawner;
    }

    void AddEnemyTemplate(const char* key, TankEnemyKind kind) {
        road.Add(
            key,
            [this, key, kind](Node& node) {
                node.Add<TankEnemy>([&](TankEnemy& e) {
                    e.prefab = &road;
                    e.prefabName = key;
                    e.kind = kind;
                });
            },
            Pooling::On);
    }

    /// So that nothing on the road can end the run.
    void MakeTheTankLast() const { manager->health->Initialize(*manager, 1e9f); }

    template <class T>
    std::vector<Handle<T>> Rented() const {
        // Objects that went back to their pool can still be found in the world, so the rented ones
        // have to be picked out. The result is a copy, and callers may release objects while
        // walking through it.
        std::vector<Handle<T>> rented;
        for (const Handle<T>& each : world.FindAll<T>()) {
            if (each->IsRented()) rented.push_back(each);
        }
        return rented;
    }

    /// Runs a frame, and gives what it placed on the road.
    std::pair<std::vector<Handle<TankEnemy>>, std::vector<Handle<TankMine>>> StepAndCollect() {
        // Both snapshots have to be taken before the frame. Something counts as placed when it is
        // rented afterwards and was not before, so an object placed and released within the same
        // frame is not reported.
        const auto enemiesBefore = Rented<TankEnemy>();
        const auto minesBefore = Rented<TankMine>();
        RunFrames(1);
        std::pair<std::vector<Handle<TankEnemy>>, std::vector<Handle<TankMine>>> placed;
        for (const auto& enemy : Rented<TankEnemy>()) {
            if (std::ranges::find(enemiesBefore, enemy) == enemiesBefore.end()) placed.first.push_back(enemy);
        }
        for (const auto& mine : Rented<TankMine>()) {
            if (std::ranges::find(minesBefore, mine) == minesBefore.end()) placed.second.push_back(mine);
        }
        return placed;
    }

    float Ahead(const Node& node) const {
        // Positive in front of the tank. Tests read this after the frame has run, when the tank
        // has moved on by up to 8 / 60 = 0.13 m, hence the slack of 0.3 m in their lower bounds.
        return manager->lanes->Distance(node.Position()) - manager->motor->Distance();
    }
    float RoadDistance(const Node& node) const { return manager->lanes->Distance(node.Position()); }

    /// The lane whose line lies nearest, and how far across the road from it.
    std::pair<int, float> LaneOf(const Node& node) const {
        // The offset keeps its sign. With lane lines at side offsets 0, 4 and 8 and a node at 5,
        // the sides are 5, 1 and -3, and the result is lane 1 with an offset of 1. A node exactly
        // between two lanes goes to the lower one, because only a strictly smaller distance
        // replaces the last.
        const TankLaneLayout& lanes = *manager->lanes;
        int nearest = 0;
        float off = infinity;
        for (int lane = 0; lane < lanes.Count(); ++lane) {
            const float side = lanes.SideOffset(node.Position()) - lanes.SideOffset(lanes.Point(lane, 0));
            if (std::abs(side) < std::abs(off)) {
                nearest = lane;
                off = side;
            }
        }
        return {nearest, off};
    }

    int Living() const {
        // CountPopulation fills one number for each kind, and their sum is everyone alive.
        std::array<int, tankEnemyKindCount> counts{};
        TankEnemy::CountPopulation(counts);
        return std::accumulate(counts.begin(), counts.end(), 0);
    }

    // The components built from the templates keep this address, so the registry is a member that
    // lasts as long as the fixture.
    PrefabsSO road;
    Handle<TankLevelSpawner> spawner;
};

TEST_F(TankRoadTest, PressureRampsWithDistanceFasterWithUpgradesUpToItsCap) {
    // Pressure is linear in distance and reaches 1 at 1440 m, which is 180 s at 8 m/s, so 720 m
    // gives 0.5. It stops at 2 from 2880 m on, and a negative distance counts as none.
    for (const auto& [distance, pressure] :
         {std::pair{0.0f, 0.0f}, {720, 0.5f}, {1440, 1}, {2880, 2}, {9000, 2}, {-50, 0}}) {
        EXPECT_FLOAT_EQ(spawner->PressureAtDistance(distance), pressure) << distance;
    }
    struct Ramp {
        int levels;
        float percent, maximum, multiplier;
    };
    // The multiplier is 1 plus levels times percent over 100, held between 1 and the maximum: 50
    // levels at 1% give 1.5, and 500 would give 6 but stop at 3. Negative levels or percentages
    // count as none, and a maximum below 1 still leaves 1.
    for (const Ramp& r : {Ramp{0, 1, 3, 1}, Ramp{50, 1, 3, 1.5f}, Ramp{500, 1, 3, 3}, Ramp{-5, 1, 3, 1},
                          Ramp{10, -1, 3, 1}, Ramp{10, 1, 0.5f, 1}, Ramp{10, 5, 3, 1.5f}}) {
        EXPECT_FLOAT_EQ(TankLevelSpawner::CalculateUpgradeRampMultiplier(r.levels, r.percent, r.maximum), r.multiplier)
            << r.levels << " levels at " << r.percent << "%";
    }

    // Two hundred levels bought: the ramp is at its cap of 3, and full pressure comes after 480 m.
    IntSO level{"Test Tank Road Level", 200};
    // The track has more levels than the 200 bought, so its length does not limit the count.
    std::vector<Upgrade> levels(300);
    const UpgradeElementSO track{.levelEntity = &level, .levels = levels};
    const TankUpgradeSetSO set{.shellCapacity = &track};
    manager->upgrades = &set;
    EXPECT_FLOAT_EQ(spawner->EncounterPressure(), 0) << "without a manager";
    Play();
    EXPECT_EQ(spawner->PurchasedUpgradeLevels(), 200);
    EXPECT_FLOAT_EQ(spawner->UpgradeRampMultiplier(), 3);
    EXPECT_FLOAT_EQ(spawner->PressureAtDistance(480), 1);
    MakeTheTankLast();
    // Thirty seconds at 8 m/s are 240 m, and 3 * 240 / 1440 = 0.5.
    RunFor(30);
    EXPECT_NEAR(spawner->EncounterPressure(), 3 * manager->motor->Distance() / 1440, 1e-4f);
    EXPECT_NEAR(spawner->EncounterPressure(), 0.5f, 0.01f);
}

TEST_F(TankRoadTest, NothingComesDuringTheBriefingOrAfterTheEndWhileTheRoadIsLaidAheadFirst) {
    // Drops whatever the fixture's own setup logged, so that only the calls of the briefing are
    // compared.
    calls.clear();
    auto& scenery = SpawnWith<SceneryDouble>([&](SceneryDouble& s) { s.calls = &calls; });
    spawner->scenery = scenery;
    RunFor(10);
    EXPECT_THAT(Rented<TankEnemy>(), IsEmpty());
    EXPECT_THAT(Rented<TankMine>(), IsEmpty());
    EXPECT_EQ(calls, (Calls{"prepare 115", "extend with 0"})) << "laid once for the briefing";
    EXPECT_FLOAT_EQ(spawner->NextRow(), 65);

    // Starting the game directly and then running a single frame lets the very first frame of play
    // be checked by itself.
    manager->StartGame();
    calls.clear();
    RunFrames(1);
    EXPECT_EQ(calls, (Calls{"extend with 0"})) << "the road is laid before anyone is placed";
    // The row at 65 m lies inside the 115 m look-ahead, so it is placed at once instead of waiting
    // for the tank to come nearer.
    EXPECT_FLOAT_EQ(spawner->LastHazardDistance(), 65) << "the first row is already within reach";
    MakeTheTankLast();
    RunFor(20);
    EXPECT_THAT(Rented<TankEnemy>(), Not(IsEmpty()));

    manager->EndGame("test", 0);
    const float lastRow = spawner->LastHazardDistance();
    // With the survivors sent back by hand, anyone found on the road 30 s later could only have
    // been placed after the end.
    for (const auto& enemy : Rented<TankEnemy>()) enemy->Release();
    calls.clear();
    RunFor(30);
    EXPECT_THAT(Rented<TankEnemy>(), IsEmpty());
    EXPECT_FLOAT_EQ(spawner->LastHazardDistance(), lastRow);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(TankRoadTest, WithSpawningOffTheRoadIsStillLaidButNobodyComes) {
    auto& scenery = SpawnWith<SceneryDouble>([&](SceneryDouble& s) { s.calls = &calls; });
    spawner->scenery = scenery;
    spawner->spawningEnabled = false;
    Play();
    calls.clear();
    RunFor(60);
    // Sixty seconds of sixty frames: the scenery is extended once in each frame, whether or not
    // spawning is on.
    EXPECT_EQ(calls.size(), 3600);
    EXPECT_THAT(Rented<TankEnemy>(), IsEmpty());
    EXPECT_THAT(Rented<TankMine>(), IsEmpty());
}

TEST_F(TankRoadTest, TimedMenOnFootComeInTheirLaneAtTheSpawnDistanceFacingTheTank) {
    spawner->firstHazardDistance = 1e6f;  // no rows
    // With rows and bazookas both out of the way, anything that appears must come from the
    // soldiers' own timer.
    spawner->bazookasEnabled = false;
    Play();
    MakeTheTankLast();
    const double start = Time().Now();
    std::vector<float> at;  // seconds of play
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const auto [enemies, mines] = StepAndCollect();
        EXPECT_THAT(mines, IsEmpty());
        EXPECT_LE(enemies.size(), 1);
        for (const auto& soldier : enemies) {
            at.push_back(static_cast<float>(Time().Now() - start));
            EXPECT_EQ(soldier->kind, TankEnemyKind::Soldier);
            // 115 m ahead, give or take the squad's draw of -3 .. 5 m, and within 0.65 m of the lane's line.
            EXPECT_THAT(Ahead(soldier->GetNode()), AllOf(Ge(115 - 3 - 0.3f), Le(115 + 5 + 0.01f)));
            // The lane is worked out from the man's position and then compared with the one he
            // claims, so a wrong placement cannot hide behind a correct field.
            const auto [lane, off] = LaneOf(soldier->GetNode());
            EXPECT_EQ(lane, soldier->Lane);
            EXPECT_LE(std::abs(off), 0.65f + 1e-3f);
            // Against the direction of travel, and so towards the oncoming tank.
            EXPECT_THAT(soldier->GetNode().Forward(), IsNear(-axis::forward, 1e-4f));
            EXPECT_EQ(soldier->motion, TankEnemyMotion::Forward);
        }
    }
    // Even the slowest draws give ten: the first by 3.75 s and nine more at 6 s each end at 57.75
    // s, still within the minute.
    ASSERT_GE(at.size(), 10);
    // The first after 2.5 s times 0.5 .. 1.5, then every 4 s times 0.6 .. 1.5, going to 0.65 of that at full
    // pressure, of which a minute brings a third.
    EXPECT_THAT(at.front(), AllOf(Ge(1.25f), Le(3.75f + 0.05f)));
    for (std::size_t i = 1; i < at.size(); ++i) {
        // Turns the time of the previous arrival into metres, since the wait depends on the
        // pressure there. Near the end of the minute pressure is about 1/3, which gives a factor
        // of 0.88 and a shortest wait of about 2.1 s. The upper bound stays at the calm value,
        // which is looser but still holds.
        const float late = 1 - 0.35f * spawner->PressureAtDistance(8 * at[i - 1]);
        EXPECT_THAT(at[i] - at[i - 1], AllOf(Ge(4 * 0.6f * late - 0.02f), Le(4 * 1.5f + 0.02f))) << i;
    }
}

/// One run for each road width.
class TankRoadDifficultyTest : public TankRoadTest, public testing::WithParamInterface<GameDifficultyType> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so the base constructor can
    // already use it.
    TankRoadDifficultyTest() : TankRoadTest(GetParam()) {}
};

TEST_P(TankRoadDifficultyTest, SquadsComeFasterOnHarderRoadsAndGrowWithPressureInNeighbouringLanes) {
    spawner->firstHazardDistance = 1e6f;  // no rows
    spawner->soldiersEnabled = false;
    // A squad cut short by the cap would upset the sizes counted below.
    spawner->maxActiveBazookas = 52;
    // Pressure reaches 1 at 40 s, or 320 m, and 1.5 by the end of the minute, so one run covers
    // both calm and full pressure.
    spawner->fullPressureAfterSeconds = 40;
    Play();
    MakeTheTankLast();
    const double start = Time().Now();
    const int lanes = manager->lanes->Count();
    // The factor runs from 1 for a difficulty value of 0 to 1.54 for a value of 3, and it divides
    // the waits between squads.
    const float k = 1 + 0.18f * static_cast<float>(GetParam());
    // Plain copies, because the enemies go back to their pool and may be rented again before the
    // checks run after the loop.
    struct Member {
        TankEnemyKind kind;
        int lane;
        float ahead;
    };
    std::vector<std::pair<float, std::vector<Member>>> squads;  // when, and who
    for (int frame = 0; frame < 60 * 60; ++frame) {
        // Everyone placed in the same frame is taken to be one squad.
        const auto [enemies, mines] = StepAndCollect();
        if (enemies.empty()) continue;
        std::vector<Member> members;
        for (const auto& enemy : enemies) members.push_back({enemy->kind, enemy->Lane, Ahead(enemy->GetNode())});
        squads.emplace_back(static_cast<float>(Time().Now() - start), members);
    }

    std::set<std::size_t> calmSizes, fullSizes;
    for (std::size_t i = 0; i < squads.size(); ++i) {
        const auto& [at, members] = squads[i];
        const float pressure = spawner->PressureAtDistance(8 * at);
        // Squads met between a pressure of 1/3 and 1 are left out of both sets, as sizes are only
        // judged at the two ends.
        if (pressure < 1 / 3.0f) calmSizes.insert(members.size());
        if (pressure >= 1) fullSizes.insert(members.size());
        // In neighbouring lanes, around the road's edge if need be, 8 m beyond the spawn distance, staggered.
        std::set<int> taken;
        for (const Member& member : members) {
            EXPECT_EQ(member.kind, TankEnemyKind::Bazooka);
            taken.insert(member.lane);
            // Each man after the first may stand up to 10 m further back, so a squad of three may
            // stretch 20 m beyond the usual range.
            const float furthest = 10.0f * static_cast<float>(members.size() - 1);
            EXPECT_THAT(member.ahead, AllOf(Ge(115 + 8 - 3 - 0.3f), Le(115 + 8 + 5 + furthest + 0.01f)));
        }
        // Builds the run of lanes that starts at the given one and wraps past the last. With three
        // lanes and two men, starting at lane 2 gives lanes 2 and 0. Two men sharing a lane would
        // leave fewer lanes taken than the run holds, and so match no start.
        const auto block = [&](int first) {
            std::set<int> lanesFrom;
            for (int m = 0; m < static_cast<int>(members.size()); ++m) lanesFrom.insert((first + m) % lanes);
            return lanesFrom == taken;
        };
        EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, lanes), block)) << i;
        if (i == 0) continue;
        // 6 s times 0.6 .. 1.5, going to 0.4 of that at pressure 1 and 0.2 at 2, over the difficulty's factor.
        const float drawnAt = spawner->PressureAtDistance(8 * squads[i - 1].first);
        // The wait was drawn when the previous squad came, so the pressure of that moment applies.
        // At pressure 1.5 and a factor of 1.54, late is 0.267 and share 0.173, which allows waits
        // of 0.62 .. 1.56 s. No wait is expected to fall below 0.35 s.
        const float late = 0.4f / (1 + std::max(0.0f, drawnAt - 1));
        const float share = (1 + (late - 1) * std::min(1.0f, drawnAt)) / k;
        EXPECT_THAT(at - squads[i - 1].first,
                    AllOf(Ge(std::max(0.35f, 6 * 0.6f * share) - 0.03f), Le(std::max(0.35f, 6 * 1.5f * share) + 0.03f)))
            << i;
    }
    EXPECT_GE(squads.size(), 12);
    EXPECT_EQ(calmSizes, std::set<std::size_t>{1});
    // Equality asks for both sizes to turn up and for no squad of two.
    EXPECT_EQ(fullSizes, (std::set<std::size_t>{1, 3}));
}

TEST_P(TankRoadDifficultyTest, HazardRowsComeAtGapsThatCoverAWholeCrossingAndNarrowAtFullPressure) {
    // 4 m lanes: crossing the road takes 1.875 times its width over 12 m/s, at 8 m/s with 2.5 s to react.
    spawner->fullPressureAfterSeconds = 180;
    Play();
    MakeTheTankLast();
    const float width = 4.0f * static_cast<float>(manager->lanes->Count() - 1);
    // Three lanes are 8 m wide, which gives 12 + 8 * 3.75 = 42, so the floor of 45 applies and the
    // gap is 47. Six lanes are 20 m wide and give 12 + 8 * 5.625 = 57, and so a gap of 59.
    const float gap = 2 + std::max(45.0f, 12 + 8 * (2.5f + 1.875f * width / 12));
    EXPECT_FLOAT_EQ(spawner->HazardRowGap(), gap);
    EXPECT_FLOAT_EQ(gap, (std::array{47.0f, 49.0f, 54.0f, 59.0f}[static_cast<int>(GetParam())]));
    std::vector<std::pair<float, float>> rows;  // distance and pressure
    for (int frame = 0; frame < 60 * 300; ++frame) {
        const float before = spawner->LastHazardDistance();
        RunFrames(1);
        // The distance changes only when a row is placed, so an exact comparison is enough to tell
        // the frames apart.
        if (spawner->LastHazardDistance() == before) continue;
        rows.emplace_back(spawner->LastHazardDistance(), spawner->EncounterPressure());
        EXPECT_LT(rows.back().first, manager->motor->Distance() + 115);
        // The first two rows may already lie within reach when play starts. From the third on, a
        // row should appear in the frame in which it comes into reach, and so hardly nearer than
        // 115 m.
        if (rows.size() > 2) EXPECT_GE(rows.back().first, manager->motor->Distance() + 115 - 0.3f) << "as it nears";
    }
    ASSERT_GE(rows.size(), 25);
    EXPECT_FLOAT_EQ(rows.front().first, std::max(65.0f, gap));
    float widestCalm = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Spread by 1 .. 1.6 of the gap when calm, 1 .. 1.12 at full pressure, and 0 .. 8 m more.
        const float step = rows[i].first - rows[i - 1].first;
        // With a gap of 47 m this allows steps of up to 83.2 m when calm and 60.6 m at full
        // pressure. The pressure of the previous row is used, since the step is measured from
        // there.
        const float spread = 1.6f - 0.48f * std::min(1.0f, rows[i - 1].second);
        EXPECT_THAT(step, AllOf(Ge(gap - 1e-3f), Le(gap * spread + 8 + 0.02f))) << i;
        if (rows[i - 1].second < 0.5f) widestCalm = std::max(widestCalm, step);
    }
    // The bounds above would also pass if the spread never widened; this makes sure that calm
    // stretches do use the extra room.
    EXPECT_GT(widestCalm, gap * 1.12f + 8) << "calm gaps reach beyond what full pressure allows";
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, TankRoadDifficultyTest,
                         testing::Values(GameDifficultyType::Easy, GameDifficultyType::Normal, GameDifficultyType::Hard,
                                         GameDifficultyType::Expert));

TEST_F(TankRoadTest, EncountersKeepTheSafeLaneFreeOfMinesTanksAndFortressesAndOnlyALoneTankPatrols) {
    spawner->soldiersEnabled = false;
    spawner->bazookaFirstDelay = 1e6f;  // bazookas come only with the rows
    spawner->fullPressureAfterSeconds = 60;
    Play();
    MakeTheTankLast();
    std::map<TankEnemyKind, int> kinds;
    int mines = 0, patrols = 0, rows = 0;
    for (int frame = 0; frame < 60 * 240; ++frame) {
        // A change in this value marks a frame that placed a row. The timers are out of play here,
        // so a frame without a row must place nothing at all.
        const float before = spawner->LastHazardDistance();
        const auto [enemies, placedMines] = StepAndCollect();
        if (spawner->LastHazardDistance() == before) {
            EXPECT_THAT(enemies, IsEmpty());
            EXPECT_THAT(placedMines, IsEmpty());
            continue;
        }
        ++rows;
        const float row = spawner->LastHazardDistance();
        const int safe = spawner->LastSafeLane();
        int heavy = 0;
        // Counted in a pass of its own, because the checks on each enemy below need to know the
        // whole row's tanks and fortresses first.
        for (const auto& enemy : enemies) heavy += enemy->kind != TankEnemyKind::Bazooka;
        for (const auto& enemy : enemies) {
            ++kinds[enemy->kind];
            const float offset = RoadDistance(enemy->GetNode()) - row;
            if (enemy->kind == TankEnemyKind::Bazooka) {
                // The escort of a fortress or an armoured group, or a man of a skirmish.
                EXPECT_THAT(offset, heavy > 0 ? AllOf(Ge(12 - 0.2f), Le(22)) : AllOf(Ge(-0.2f), Le(16))) << heavy;
                // Men on foot may stand in the safe lane, so the lane checks that follow are not
                // for them.
                continue;
            }
            EXPECT_NE(enemy->Lane, safe);
            const auto [lane, off] = LaneOf(enemy->GetNode());
            EXPECT_EQ(lane, enemy->Lane);
            if (enemy->kind == TankEnemyKind::Fortress) {
                EXPECT_NEAR(off, 0, 1e-4f);
                EXPECT_NEAR(offset, 0, 1e-3f);
            } else {
                EXPECT_LE(std::abs(off), 0.35f + 0.1f);  // a patrol may have set off
                EXPECT_THAT(offset, AllOf(Ge(-0.2f), Le(12)));
            }
            if (enemy->motion == TankEnemyMotion::Patrol) {
                ++patrols;
                // A patrol changes lanes, so it is expected only where no second tank or fortress
                // shares the row.
                EXPECT_EQ(heavy, 1);
            }
        }
        for (const auto& mine : placedMines) {
            ++mines;
            const auto [lane, off] = LaneOf(mine->GetNode());
            EXPECT_NE(lane, safe);
            EXPECT_LE(std::abs(off), 0.3f + 1e-3f);
            EXPECT_NEAR(RoadDistance(mine->GetNode()), row, 1e-3f);
        }
    }
    // These least counts make sure the checks in the loop really met every kind of encounter.
    EXPECT_GT(rows, 20);
    EXPECT_GT(kinds[TankEnemyKind::Tank], 10);
    EXPECT_GT(kinds[TankEnemyKind::Fortress], 3);
    EXPECT_GT(kinds[TankEnemyKind::Bazooka], 0);
    EXPECT_GT(mines, 3);
    EXPECT_GT(patrols, 0);
}

TEST_F(TankRoadTest, CapsStopSquadsAndSkipPlannedEnemiesButNeverMines) {
    // A total of zero keeps all enemies away, yet the rows still come, as the mines found
    // afterwards show.
    spawner->maxActiveEnemies = 0;
    spawner->fullPressureAfterSeconds = 10;
    Play();
    MakeTheTankLast();
    RunFor(120);
    EXPECT_THAT(Rented<TankEnemy>(), IsEmpty());
    EXPECT_THAT(Rented<TankMine>(), Not(IsEmpty()));

    spawner->maxActiveEnemies = 52;
    spawner->maxActiveInfantry = 2;
    spawner->maxActiveBazookas = 3;
    spawner->maxActiveTanks = 1;
    spawner->maxActiveFortresses = 1;
    // Holds the highest count seen of each kind. Comparing for equality shows that the caps are
    // reached as well as kept.
    std::array<int, tankEnemyKindCount> most{};
    for (int frame = 0; frame < 60 * 120; ++frame) {
        RunFrames(1);
        std::array<int, tankEnemyKindCount> counts{};
        TankEnemy::CountPopulation(counts);
        for (std::size_t i = 0; i < counts.size(); ++i) most[i] = std::max(most[i], counts[i]);
    }
    EXPECT_EQ(most, (std::array{2, 3, 1, 1}));
}

TEST_F(TankRoadTest, ThePlainSchemeAlternatesMineRowsWithAFortressInThePlayersLane) {
    spawner->progressiveEncounters = false;
    spawner->soldiersEnabled = false;
    spawner->bazookasEnabled = false;
    spawner->enemyTanksEnabled = false;
    Play();
    MakeTheTankLast();
    int rows = 0, previousSafe = manager->motor->Lane();
    for (int frame = 0; frame < 60 * 100; ++frame) {
        const float before = spawner->LastHazardDistance();
        const auto [enemies, mines] = StepAndCollect();
        if (spawner->LastHazardDistance() == before) continue;
        ++rows;
        const int safe = spawner->LastSafeLane();
        // Every third row puts a fortress in the player's lane and the safe lane has to leave it,
        // so a shift of two is allowed there and only one elsewhere.
        EXPECT_LE(std::abs(safe - previousSafe), rows % 3 == 0 ? 2 : 1);
        if (rows % 3 == 0) {
            ASSERT_EQ(enemies.size(), 1);
            EXPECT_EQ(enemies[0]->kind, TankEnemyKind::Fortress);
            EXPECT_EQ(enemies[0]->Lane, manager->motor->Lane());
            EXPECT_NE(safe, manager->motor->Lane());
            EXPECT_THAT(mines, IsEmpty());
        } else {
            EXPECT_THAT(enemies, IsEmpty());
            // Three lanes: the safe one and a free neighbour, and the third mined.
            ASSERT_EQ(mines.size(), 1);
            const auto [lane, off] = LaneOf(mines[0]->GetNode());
            // With the middle lane safe, one side is free and the other mined, a lane away. With
            // an outer lane safe, the middle is the free neighbour and the mine lies two lanes
            // away.
            EXPECT_EQ(std::abs(lane - safe), safe == 1 ? 1 : 2);
            EXPECT_NEAR(RoadDistance(mines[0]->GetNode()), spawner->LastHazardDistance(), 1 + 1e-3f);
        }
        previousSafe = safe;
    }
    EXPECT_GE(rows, 9);
}

TEST_F(TankRoadTest, AnHourOfRoadReusesItsEnemiesAndKeepsItsPoolsBounded) {
    Play();
    MakeTheTankLast();
    // Addresses stand for identity here: an enemy rented again from the pool has the same address
    // and adds nothing to the set.
    std::set<const TankEnemy*> distinct;
    std::vector<const TankEnemy*> previous;
    int spawned = 0;
    const auto driveFor = [&](double seconds) {
        // Long frames of a tenth of a second: enemies, mines and shells test their whole move over each.
        for (const double end = Time().Now() + seconds; Time().Now() < end;) {
            clock.Advance(GameTime::longestFrame);
            world.Step();
            std::vector<const TankEnemy*> active;
            for (const auto& enemy : TankEnemy::ActiveEnemies()) active.push_back(enemy.Get());
            for (const TankEnemy* enemy : active) {
                // An enemy released and rented again within one step is in both lists and goes
                // uncounted, so the number spawned is a lower bound, which suits the check that it
                // exceeds 2000.
                if (std::ranges::find(previous, enemy) != previous.end()) continue;
                ++spawned;
                distinct.insert(enemy);
            }
            previous = std::move(active);
        }
    };
    // The first ten minutes fill the pools, and the fifty that follow should add next to nothing
    // to them.
    driveFor(600);
    const int nodesAtTenMinutes = world.NodeCount();
    const std::size_t enemiesAtTenMinutes = distinct.size();
    const int spawnedAtTenMinutes = spawned;
    const int killsAtTenMinutes = manager->Kills();
    driveFor(3000);

    EXPECT_TRUE(manager->IsPlaying());
    // The tolerance of 16 m is two seconds of driving.
    EXPECT_NEAR(manager->motor->Distance(), 8 * 3600, 16);
    EXPECT_GT(spawned - spawnedAtTenMinutes, 2000) << "the road is still peopled";
    EXPECT_GT(manager->Kills(), killsAtTenMinutes);
    EXPECT_GT(spawner->LastHazardDistance(), 8 * 3600);
    EXPECT_LE(distinct.size(), enemiesAtTenMinutes + 3) << "the enemies of the first ten minutes are reused";
    // A few more at most, for the rare moment that more stand on the road at once than ever before.
    EXPECT_LE(world.NodeCount(), nodesAtTenMinutes * 11 / 10);
    EXPECT_LE(Living(), 52);
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
