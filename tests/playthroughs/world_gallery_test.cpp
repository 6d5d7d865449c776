/*
 * Plays one gallery world by seed and compares hashes of its state, to show that drawing leaves
 * the simulation alone while another seed changes it.
 */
#include "engine/render/mesh_renderer.h"
#include "support/playthrough_test.h"

namespace {

using WorldGalleryTest = PlaythroughTest;

TEST_F(WorldGalleryTest, OneSeedGivesOneWorldWhetherOrNotItIsDrawn) {
    const auto hashAfterTheBlast = [&](bool drawn, std::uint64_t seed) {
        settings.seed = seed;
        Launch();
        Play("load \"Gallery World\"");
        // Ninety-five waits of 0.1 make 9.5 seconds. Both kinds of run wait alike; a drawn one
        // adds 19 screenshots, at 0, 5 and so on up to 90.
        for (int tenth = 0; tenth < 95; ++tenth) {
            driver->Wait(0.1);
            if (drawn && tenth % 5 == 0) driver->Screenshot();
        }
        return driver->StateHash();
    };
    settings.size = {108, 192};
    settings.dataFolder.clear();  // every run is a first launch

    const std::uint64_t unseen = hashAfterTheBlast(false, 7);
    EXPECT_EQ(hashAfterTheBlast(true, 7), unseen);
    EXPECT_NE(hashAfterTheBlast(false, 8), unseen);

    // The driver still holds the last run, that of seed 8.
    driver->Wait(3);
    EXPECT_EQ(driver->GetWorld().FindAll<SkinnedMeshRenderer>().size(), 21u)
        << "the hero, and the twenty who were not thrown";
}

}  // namespace
