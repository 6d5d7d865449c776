/*
 * Checks the driver's own commands: a bad line must be refused without touching the game, and
 * `start` must work from an awkward moment.
 */
#include "drive/commands.h"
#include "frontend/boot/ui_loading.h"
#include "support/playthrough_test.h"

namespace {

using DriverTest = PlaythroughTest;

TEST_F(DriverTest, ABadLineIsAnsweredWithItsTextAndRunsNoFrame) {
    Launch();
    // The frame number is compared at the end, so a refused line that let even one frame pass
    // would fail.
    const auto frame = Time().Frame();
    for (const char* line : {"jump", "wait", "wait -1", "wait 1 2", "turn 90 nan", "key down Nothing", "tap Nothing",
                             "load Nowhere", "until scene Nowhere", "start Football Hardest", "autoplay 1",
                             "autoplay 1 desktop", "autoplay 1 0.5 phone", "drag 10 nan", "shot"}) {
        const Answer answer = RunCommand(*driver, line);
        EXPECT_FALSE(answer.ok) << line;
        EXPECT_THAT(answer.json, testing::HasSubstr(line));
    }
    EXPECT_EQ(Time().Frame(), frame);
}

TEST_F(DriverTest, StartReachesTheBriefingFromBehindTheLoadingOverlay) {
    Launch();
    // Leaves a load under way, so that `start` has to get past its overlay.
    UILoading::Instance->LoadScene("Main Menu", 1, /*showEndButton=*/true, /*showNewText=*/false);
    Play("start Sniper Easy");
    EXPECT_FALSE(UILoading::Instance->IsBusy());
}

}  // namespace
