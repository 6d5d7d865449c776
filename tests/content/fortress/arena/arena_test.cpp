#include "content/fortress/arena/arena.h"

#include "content/data/game_data.h"
#include "content/fortress/arena/enemies.h"
#include "content/scenes/scenes.h"
#include "modes/fortress/attack_sector.h"
#include "modes/fortress/character_shoot.h"
#include "modes/fortress/enemy_pathfinding_mover_fortress.h"
#include "modes/fortress/spawner_manager.h"
#include "support/soak.h"
#include "support/world_test.h"

namespace {

using Mover = EnemyPathfindingMoverFortress;

class ArenaSoak : public WorldTest, public WithSeed {
protected:
    ArenaSoak() { RegisterContent(world); }

    void Generate(GameDifficultyType difficulty, int seed) {
        Data().prefabs.Initialize();
        LoadScene([this](Node& scene) { arena = AddArena(scene); });
        Rng().Seed(seed);
        CreateFortressHolders::Instance->CreateHolders();
        CreateFortressHolders::Instance->InitializeFortresses(difficulty);
        arena.effectiveObjects->Initialize();
        arena.navGraph->StartRoutine(arena.navGraph->Scan());
        ASSERT_TRUE(RunUntil([this] { return arena.navGraph->IsScanned(); }));
        SpawnerManager::Instance->Initialize(difficulty);
    }

    // A link that is not to an end leads nearer the centre, so having one is enough.
    void ExpectEveryWayLeadsToTheCentre() const {
        for (const auto& fortress : world.FindAll<Fortress>()) {
            EXPECT_NE(fortress->IsEndPoint(), !fortress->NextFortresses().empty());
            for (const auto& point : fortress->pathPoints) {
                const Vec3 place = point->t->Position();
                EXPECT_THAT(arena.navGraph->NearestWalkable(place), testing::Optional(IsNear(place, 0.2f)));
                EXPECT_TRUE(arena.navGraph->Connects(place, {}));
            }
        }
    }

    /// Sends one enemy from every spawner of the sector, the kinds in turn, and waits until all have opened fire. One
    /// that a crowd of shooters holds up may open fire where it stands, so only the first wave must reach an end.
    void ExpectEveryEnemyGetsThrough(GameDifficultyType difficulty, std::span<const char* const> kinds,
                                     bool mustReachAnEnd) {
        const SpawnerManager& waves = *SpawnerManager::Instance;
        std::vector<Mover*> underWay;
        for (const auto& spawner :
             ForSector(difficulty, waves.n60spawners, waves.n120spawners, waves.n180spawners, waves.n360spawners)) {
            const char* kind = kinds[underWay.size() % kinds.size()];
            Node& enemy = Data().prefabs.GetPrefab(kind).Create(spawner->SpawnPoint()->Position());
            spawner->InitializeEnemy(enemy);
            underWay.push_back(&enemy.Get<Mover>());
            underWay.back()->anim->SetEnabled(false);  // it is most of the time that this test would take
        }

        const auto allHaveArrived = [&] {
            std::erase_if(underWay, [mustReachAnEnd](Mover* mover) {
                if (!mover->shoot->IsShooting()) return false;
                if (mustReachAnEnd) EXPECT_LT(Length(mover->GetNode().Position()), 19);
                mover->StopForGameEnd();
                return true;
            });
            return underWay.empty();
        };
        EXPECT_TRUE(RunUntil(allHaveArrived, 70));
    }

    Arena arena;
};

TEST_P(ArenaSoak, ConnectsToTheCentreAndLeavesNoEnemyStuck) {
    for (const GameDifficultyType difficulty : allDifficulties) {
        SCOPED_TRACE(NameOf(difficulty));
        Generate(difficulty, GetParam());
        ExpectEveryWayLeadsToTheCentre();
        ExpectEveryEnemyGetsThrough(difficulty, std::array{enemies::weak}, /*mustReachAnEnd=*/true);
        // Those who open fire on the way, among the ones already at the ends.
        ExpectEveryEnemyGetsThrough(difficulty, std::array{enemies::normal, enemies::hard}, /*mustReachAnEnd=*/false);
        Tally("arenas walked through");
    }
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

INSTANTIATE_SOAK(ArenaSoak, 2, 50);

}  // namespace
