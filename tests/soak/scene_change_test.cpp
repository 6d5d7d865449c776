#include "drive/modes/driven_mode.h"
#include "soak/soak_test.h"

namespace {

/// The parameter is the number of scene changes.
class SceneChangeSoak : public SoakTest {
protected:
    /// The fortress's round, the daily mission, the zombie run, the football match and the tank's road, which stays
    /// empty, and logs as much, until its enemies have templates.
    static int KindsOfRound() { return HasTheRoadsEnemies() ? 5 : 4; }

    /// Into each kind of round and out again, with some shooting and a drawn frame in each.
    void ChangeScenes(int changes) {
        for (int trip = 0; trip < changes / 2; ++trip) {
            Play("clock 15000\n wait 1.1");  // the daily mission opens again
            const int round = trip % KindsOfRound();
            if (round == 2) {
                Play("start Zombie Easy");
            } else if (round == 3) {
                Play("start Football Easy");
            } else if (round == 4) {
                Play("start Tank Easy");
            } else {
                EnterARound(round == 0 ? "Play" : "Daily Mission");
            }
            PlayingMode()->autoplay(*driver, 12, 1, Controls::Phone);
            driver->Screenshot();
            GoToTheMenu();
            driver->Screenshot();
        }
    }
};

TEST_P(SceneChangeSoak, MemoryAndNodesAreFlatAfterTwentyChangesIntoEachKindOfRound) {
    constexpr double heapSlackKiB = 512;
    SaveAVeteran();
    Launch();
    GoToTheMenu();
    // Caches fill over the first ten visits of each scene; both measures follow a visit to the same kind of round.
    const int warmUp = 20 * KindsOfRound();
    ChangeScenes(warmUp);
    const Footprint early = Measure();
    ChangeScenes(GetParam() - warmUp);
    const Footprint late = Measure();

    EXPECT_EQ(late.nodes, early.nodes);
    EXPECT_LT(late.heapKiB, early.heapKiB + heapSlackKiB);
    for (const auto& [changes, footprint] : {std::pair(warmUp, early), std::pair(GetParam(), late)}) {
        Tally(fmt::format("nodes after {} scene changes", changes), footprint.nodes);
        Tally(fmt::format("KiB of heap after {} scene changes", changes), footprint.heapKiB);
        Tally(fmt::format("MiB resident after {} scene changes", changes), footprint.residentMiB);
    }
}

// After the warm-up, the same number of visits to each kind of round.
INSTANTIATE_TEST_SUITE_P(Short, SceneChangeSoak, testing::Values(110));
INSTANTIATE_TEST_SUITE_P(DISABLED_Long, SceneChangeSoak, testing::Values(310));

}  // namespace
