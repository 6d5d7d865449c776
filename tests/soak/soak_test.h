#pragma once

#include "engine/math/random.h"
#include "foundation/save/game_level_settings_so.h"
#include "support/playthrough_test.h"
#include "support/soak.h"

/// The real game, seeded by the test's parameter. Its screen is small, since some soak tests draw.
class SoakTest : public PlaythroughTest, public WithSeed {
protected:
    SoakTest();

    /// The modes on the menu, each with its card.
    static constexpr GameType modes[] = {GameType::Sniper, GameType::Tank, GameType::Zombie, GameType::Football};

    /// Leaves the progress of someone who has played before, in every mode: some coins, upgrades, records and
    /// difficulties.
    void SaveAVeteran();
    /// From wherever the game is, by tapping alone, to a menu with no window open. Throws if there is no way.
    void GoToTheMenu();
    /// From the menu to a briefing, by the button that is named.
    void EnterARound(std::string_view button);

    /// What the game holds.
    struct Footprint {
        int nodes = 0;
        double heapKiB = 0;
        double residentMiB = 0;
    };
    /// After three seconds more, and without what the driver itself notes down.
    Footprint Measure();

    Random random;
    const std::string file = dataFolder / "preferences.json";
};
