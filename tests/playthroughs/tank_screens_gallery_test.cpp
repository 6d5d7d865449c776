/*
 * Launches the game once in a tall and once in a wide window, without drawing, and checks in two
 * tank gallery scenes that the labels fit.
 */
#include "support/playthrough_test.h"

namespace {

using TankScreensGalleryTest = PlaythroughTest;

TEST_F(TankScreensGalleryTest, TheBriefingAndTheEndScreenFitTheirTextsOnATallAndAWideWindow) {
    settings.render = false;
    for (const PixelSize size : {PixelSize{540, 960}, PixelSize{1280, 800}}) {
        settings.size = size;
        // Cleared for each size, so that neither launch takes over the other's data.
        settings.dataFolder.clear();
        Launch();
        Play("load \"Gallery Tank Briefing\"\nwait 1");
        ExpectLabelsFit();
        Play("load \"Gallery Tank Results\"\nwait 5");
        ExpectLabelsFit();
        EXPECT_TRUE(IsVisible("Report"));
        EXPECT_TRUE(IsVisible("Second Name"));
    }
}

}  // namespace
