#include "drive/monkey.h"

#include "content/data/game_data.h"
#include "content/scenes/scenes.h"
#include "drive/football_bot.h"
#include "drive/zombie_bot.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/score_system.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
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
        const bool atTheRange = driver->GetWorld().scenes.ActiveName() == scenes::dailyMission;
        rounds.See(round && round->HasStarted() && !atTheRange);
        results.See(round && round->HasEnded() && !atTheRange);
        bottleRounds.See(round && round->HasStarted() && atTheRange);
        bottleResults.See(round && round->HasEnded() && atTheRange);
        runs.See(run && run->State() != Tulvarin::TankMode::TankGameState::Briefing);
        runEnds.See(run && run->HasEnded());
        const auto walk = CurrentZombieRun();
        walks.See(walk && walk->State() != ZombieGameplayManager::Phase::Briefing);
        walkEnds.See(walk && walk->HasEnded());
        const auto match = CurrentFootballMatch();
        matches.See(match && match->State() != FootballGameplayManager::Phase::Briefing);
        matchEnds.See(match && match->HasEnded());
        const int killed = round ? ScoreSystem::instance->KilledEnemy() : 0;
        kills += std::max(0, killed - std::exchange(lastKilled, killed));

        constexpr int framesBetweenLooks = 10;  // a search of the interface costs more than a frame
        if (Time().Frame() % framesBetweenLooks == 0) offers.See(round && Time().scale == 0 && IsVisible("Pay"));
    }

    Onsets rounds;  // the fortress's
    Onsets results;
    Onsets bottleRounds;
    Onsets bottleResults;
    Onsets offers;
    Onsets runs;  // the tank's
    Onsets runEnds;
    Onsets walks;  // the zombie runs
    Onsets walkEnds;
    Onsets matches;  // of football
    Onsets matchEnds;
    int purchases = 0;
    int kills = 0;

private:
    int lastBalance = 0;
    int lastKilled = 0;
};

// Seven minutes a seed, one of them at the bottle range, one in the tank, one in the zombie run and one in a football
// match, so seventeen hours and a half in the long form.
TEST_P(MonkeySoak, NoInputBreaksTheGameOrCutsItOffFromTheMenu) {
    if (const bool isNewcomer = GetParam() % 4 == 0; !isNewcomer) SaveAVeteran();
    const std::string difficulty = NameOf(allDifficulties[GetParam() % allDifficulties.size()]);
    // The last four spells begin on a briefing: the bottle range's, the tank's, once its road has enemies to meet, the
    // zombie run's and the football match's.
    const std::pair<double, std::string_view> spells[] = {{110, ""},    {70, ""},       {60, "DailyMission"},
                                                          {60, "Tank"}, {60, "Zombie"}, {60, "Football"}};
    for (const auto& [seconds, mode] : spells) {
        Launch();
        driver->afterFrame = [this] { Watch(); };
        if (mode == "Tank" && !HasTheRoadsEnemies()) continue;
        if (!mode.empty()) Play(fmt::format("start {} {}", mode, difficulty));
        RunMonkey(*driver, seconds);
        GoToTheMenu();
        Tally("seconds of monkey", seconds);
        Tally("ways back to the menu");
    }
    Tally("rounds begun", rounds.count);
    Tally("rounds played to their end", results.count);
    Tally("bottle rounds begun", bottleRounds.count);
    Tally("bottle rounds played to their end", bottleResults.count);
    Tally("ammunition offers", offers.count);
    Tally("purchases", purchases);
    Tally("kills", kills);
    Tally("tank runs begun", runs.count);
    Tally("tank runs driven to their end", runEnds.count);
    Tally("zombie runs begun", walks.count);
    Tally("zombie runs walked to their end", walkEnds.count);
    Tally("football matches begun", matches.count);
    Tally("football matches played to full time", matchEnds.count);
}

INSTANTIATE_SOAK(MonkeySoak, 4, 150);

}  // namespace
