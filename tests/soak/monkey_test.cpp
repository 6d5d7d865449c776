#include "drive/monkey.h"

#include "content/data/game_data.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/score_system.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "soak/soak_test.h"

namespace {

/// Counts the times that something becomes true.
struct Onsets {
    void See(bool now) {
        count += now && !before;
        before = now;
    }

    int count = 0;
    bool before = false;
};

class MonkeySoak : public SoakTest {
protected:
    void Watch() {
        const int balance = Data().coins.Value();
        if (balance < 0) throw std::runtime_error(fmt::format("The balance is {}.", balance));
        purchases += balance < std::exchange(lastBalance, balance);

        const auto round = GameplayManager::Instance;
        const auto run = Tulvarin::TankMode::TankGameplayManager::Instance;
        rounds.See(round && round->HasStarted());
        results.See(round && round->HasEnded());
        runs.See(run && run->State() != Tulvarin::TankMode::TankGameState::Briefing);
        runEnds.See(run && run->HasEnded());
        const int killed = round ? ScoreSystem::instance->KilledEnemy() : 0;
        kills += std::max(0, killed - std::exchange(lastKilled, killed));

        constexpr int framesBetweenLooks = 10;  // a search of the interface costs more than a frame
        if (Time().Frame() % framesBetweenLooks == 0) offers.See(round && Time().scale == 0 && IsVisible("Pay"));
    }

    Onsets rounds;
    Onsets results;
    Onsets offers;
    Onsets runs;  // the tank's
    Onsets runEnds;
    int purchases = 0;
    int kills = 0;

private:
    int lastBalance = 0;
    int lastKilled = 0;
};

// Five minutes a seed, one of them in the tank, so twelve hours in the long form.
TEST_P(MonkeySoak, NoInputBreaksTheGameOrCutsItOffFromTheMenu) {
    if (const bool isNewcomer = GetParam() % 4 == 0; !isNewcomer) SaveAVeteran();
    for (const double seconds : {170, 70, 60}) {
        Launch();
        driver->afterFrame = [this] { Watch(); };
        // The last spell begins on the tank's briefing, once its road has enemies to meet.
        if (seconds == 60) {
            if (!HasTheRoadsEnemies()) continue;
            Play(fmt::format("start Tank {}", NameOf(allDifficulties[GetParam() % allDifficulties.size()])));
        }
        RunMonkey(*driver, seconds);
        GoToTheMenu();
        Tally("seconds of monkey", seconds);
        Tally("ways back to the menu");
    }
    Tally("rounds begun", rounds.count);
    Tally("rounds played to their end", results.count);
    Tally("ammunition offers", offers.count);
    Tally("purchases", purchases);
    Tally("kills", kills);
    Tally("tank runs begun", runs.count);
    Tally("tank runs driven to their end", runEnds.count);
}

INSTANTIATE_SOAK(MonkeySoak, 4, 150);

}  // namespace
