#include "drive/monkey.h"

#include "content/data/game_data.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/score_system.h"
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
        rounds.See(round && round->HasStarted());
        results.See(round && round->HasEnded());
        const int killed = round ? ScoreSystem::instance->KilledEnemy() : 0;
        kills += std::max(0, killed - std::exchange(lastKilled, killed));

        constexpr int framesBetweenLooks = 10;  // a search of the interface costs more than a frame
        if (Time().Frame() % framesBetweenLooks == 0) offers.See(round && Time().scale == 0 && IsVisible("Pay"));
    }

    Onsets rounds;
    Onsets results;
    Onsets offers;
    int purchases = 0;
    int kills = 0;

private:
    int lastBalance = 0;
    int lastKilled = 0;
};

// Four minutes a seed, so ten hours in the long form.
TEST_P(MonkeySoak, NoInputBreaksTheGameOrCutsItOffFromTheMenu) {
    if (const bool isNewcomer = GetParam() % 4 == 0; !isNewcomer) SaveAVeteran();
    for (const double seconds : {170, 70}) {
        Launch();
        driver->afterFrame = [this] { Watch(); };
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
}

INSTANTIATE_SOAK(MonkeySoak, 4, 150);

}  // namespace
