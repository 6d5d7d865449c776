#include "drive/modes/driven_mode.h"
#include "soak/soak_test.h"

namespace {

/// The parameter is the number of scene changes after the warm-up.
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

TEST_P(SceneChangeSoak, MemoryAndNodesAreFlatAfterFifteenVisitsOfEachKindOfRound) {
    constexpr double heapSlackKiB = 512;
    SaveAVeteran();
    Launch();
    GoToTheMenu();
    // The heap grows over the first visits of each scene, as each model and texture that a visit draws for the first
    // time is given its copy for the GPU, which is kept as long as the model: every world has variants, and its
    // people and props are chosen at random, so the last of them are first drawn after a dozen visits. Both measures
    // follow a visit to the same kind of round.
    const int warmUp = 30 * KindsOfRound();
    ChangeScenes(warmUp);
    const Footprint early = Measure();
    ChangeScenes(GetParam());
    const Footprint late = Measure();

    EXPECT_EQ(late.nodes, early.nodes);
    EXPECT_LT(late.heapKiB, early.heapKiB + heapSlackKiB);
    for (const auto& [changes, footprint] : {std::pair(warmUp, early), std::pair(warmUp + GetParam(), late)}) {
        Tally(fmt::format("nodes after {} scene changes", changes), footprint.nodes);
        Tally(fmt::format("KiB of heap after {} scene changes", changes), footprint.heapKiB);
        Tally(fmt::format("MiB resident after {} scene changes", changes), footprint.residentMiB);
    }
}

// After the warm-up, the same number of visits to each kind of round: one, or twenty.
INSTANTIATE_TEST_SUITE_P(Short, SceneChangeSoak, testing::Values(10));
INSTANTIATE_TEST_SUITE_P(DISABLED_Long, SceneChangeSoak, testing::Values(200));

}  // namespace
