#include "drive/modes/driven_mode.h"
#include "soak/soak_test.h"

namespace {

/// Each mode's run, from its briefing to its results, the fortress's bottle range among them.
constexpr std::string_view runs[] = {"start Sniper Expert", "start DailyMission Expert", "start Tank Expert",
                                     "start Zombie Expert", "start Football Expert"};

class ReplaySoak : public SoakTest {
protected:
    /// The state's hash twice a second, from a fresh install through the menu and a whole round to its results.
    std::vector<std::uint64_t> PlayARound(std::string_view start, bool render) {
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
        Play(start);
        EXPECT_TRUE(PlayingMode()->autoplay(*driver, Driver::patience, 0.3f, Controls::Phone).ended) << start;
        Play("wait 3");
        driver->afterFrame = nullptr;
        return hashes;
    }
};

TEST_P(ReplaySoak, OneSeedGivesOneRoundDrawnOrNot) {
    // Drawing is nearly all the time that this takes, so the first seed, which is the short form, draws few frames.
    settings.framesPerDraw = GetParam() == 1 ? 16 : 1;
    for (const std::string_view start : runs) {
        if (start.starts_with("start Tank") && !HasTheRoadsEnemies()) continue;  // the road would never end
        const auto hashes = PlayARound(start, false);
        EXPECT_EQ(PlayARound(start, false), hashes) << start;
        EXPECT_EQ(PlayARound(start, true), hashes) << start;
        Tally("rounds played three times alike");
        Tally(fmt::format("{} rounds played three times alike", start.substr(start.find(' ') + 1)));
        Tally("hashes compared", std::ssize(hashes));
    }
}

INSTANTIATE_SOAK(ReplaySoak, 1, 4);

}  // namespace
