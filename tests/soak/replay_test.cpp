#include "drive/bot.h"
#include "soak/soak_test.h"

namespace {

class ReplaySoak : public SoakTest {
protected:
    /// The state's hash twice a second, from a fresh install through the menu and a whole round to its results.
    std::vector<std::uint64_t> PlayARound(bool render) {
        Quit();
        settings.dataFolder.clear();
        settings.utc = DriverSettings().utc;
        settings.render = render;
        Launch();

        std::vector<std::uint64_t> hashes;
        driver->afterFrame = [&] {
            if (Time().Frame() % 30 == 0) hashes.push_back(driver->StateHash());
        };
        GoToTheMenu();
        Play("start Sniper Expert");
        EXPECT_TRUE(Autoplay(*driver, Driver::patience, 0.3f).ended);
        Play("wait 3");
        driver->afterFrame = nullptr;
        return hashes;
    }
};

TEST_P(ReplaySoak, OneSeedGivesOneRoundDrawnOrNot) {
    // Drawing is nearly all the time that this takes, so the first seed, which is the short form, draws few frames.
    settings.framesPerDraw = GetParam() == 1 ? 16 : 1;
    const auto hashes = PlayARound(false);
    EXPECT_EQ(PlayARound(false), hashes);
    EXPECT_EQ(PlayARound(true), hashes);
    Tally("rounds played three times alike");
    Tally("hashes compared", std::ssize(hashes));
}

INSTANTIATE_SOAK(ReplaySoak, 1, 4);

}  // namespace
