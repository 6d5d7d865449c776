#include <malloc.h>

#include "drive/bot.h"
#include "engine/audio/audio.h"
#include "engine/platform/haptics.h"
#include "soak/soak_test.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

double HeapKiB() {
#if __has_feature(address_sanitizer)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1024;
#else
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
#endif
}

/// The parameter is the number of scene changes.
class SceneChangeSoak : public SoakTest {
protected:
    struct Footprint {
        int nodes = 0;
        double heapKiB = 0;
        double residentMiB = 0;
    };

    /// Into each kind of round and out again, with some shooting and a drawn frame in each.
    void ChangeScenes(int changes) {
        for (int trip = 0; trip < changes / 2; ++trip) {
            Play("clock 15000\n wait 1.1");  // the daily mission opens again
            EnterARound(trip % 2 == 0 ? "Play" : "Daily Mission");
            Autoplay(*driver, 12, 1);
            driver->Screenshot();
            GoToTheMenu();
            driver->Screenshot();
        }
    }

    Footprint Measure() {
        driver->Wait(3);
        // What the driver notes down is not the game's.
        driver->TakeStats();
        Service<Audio>().played.Take();
        Service<Haptics>().played.Take();
        log.infos = std::vector<std::string>();
        return {static_cast<int>(driver->GetWorld().NodeCount()), HeapKiB(), ResidentMiB()};
    }
};

TEST_P(SceneChangeSoak, MemoryAndNodesAreFlatAfterTheFirstTwenty) {
    constexpr int warmUp = 20;
    constexpr double heapSlackKiB = 512;
    SaveAVeteran();
    Launch();
    GoToTheMenu();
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

INSTANTIATE_TEST_SUITE_P(Short, SceneChangeSoak, testing::Values(32));
INSTANTIATE_TEST_SUITE_P(DISABLED_Long, SceneChangeSoak, testing::Values(200));

}  // namespace
