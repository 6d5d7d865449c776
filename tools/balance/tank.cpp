// The tank's trials: how long its runs last and what they score, what ends them, how soon its first upgrade and its
// Normal are paid for, and how soon each daily task falls, each set against its goal.

#include <algorithm>
#include <array>
#include <numeric>
#include <ranges>

#include "content/data/game_data.h"
#include "content/tank/tank_enemy_rows.h"
#include "drive/driver.h"
#include "drive/tank_bot.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_health.h"
#include "modes/tank/world/tank_enemy.h"
#include "trials.h"

namespace balance {
namespace {

using enum GameDifficultyType;
using namespace Tulvarin::TankMode;

constexpr double longestRun = 900;  // seconds
constexpr int tankSeedCount = 20;
constexpr int tankTrialsAtOnce = 4;

/// What ended a run: the blow that destroyed the tank, or the shells running out.
enum class Ending { Alive, Rammed, Mine, Shell, Passed, OutOfShells };
constexpr std::array endingNames{"alive", "rammed", "mine", "shell", "passed", "out of shells"};

// The damage columns follow `Ending` from `Rammed` on.
enum TankColumn : std::uint8_t { RunSeconds, Points, Kills, How, RamDamage, MineDamage, ShellDamage, PassedDamage };

/// Tells the blow by its size: every kind's escape and the mine have a damage of their own, and a shell does about
/// its row's, less in a blast.
Ending EndingOf(float damage) {
    if (damage >= TankEnemy::ramDamage) return Ending::Rammed;
    if (damage == tank_enemy_rows::mineDamage) return Ending::Mine;
    for (const float escape : {tank_enemy_rows::soldier.escapeDamage, tank_enemy_rows::bazooka.escapeDamage,
                               TankGameplayManager::escapeDamageWithoutEnemy}) {
        if (damage == escape) return Ending::Passed;
    }
    return Ending::Shell;
}

/// Follows the tank's blows for as long as it lives: the size of the last, and the health it left.
struct BlowWatch : Tracked {
    float last = 0;
    float left = -1;  // none yet
};

/// Plays one tank run to its end, by the bot or, with `idle`, by no input after the briefing: how long it lasted, what
/// it scored and killed, what ended it and what each kind of blow took.
Figures PlayTankRun(Driver& driver, GameDifficultyType difficulty, float skill, Controls controls = Controls::Phone,
                    bool idle = false) {
    driver.Start(GameType::Tank, difficulty);
    Figures figures{};
    BlowWatch watch;
    const Handle<TankGameplayManager> game = TankGameplayManager::Instance;
    game->health->Damaged.Subscribe(watch, [&, &health = *game->health](float damage) {
        watch.last = damage;
        const auto column = RamDamage + static_cast<int>(EndingOf(damage)) - static_cast<int>(Ending::Rammed);
        // A blow takes at most what was left; health never comes back, so before the first it is full.
        figures[column] += (watch.left >= 0 ? watch.left : health.Maximum()) - health.Current();
        watch.left = health.Current();
    });
    if (idle) {
        driver.WaitUntilVisible("Continue");
        driver.Tap("Continue");
        driver.RunUntil([&] { return game->HasEnded(); }, "the tank's end");
        figures[Points] = game->Score();
    } else {
        figures[Points] = AutoplayTank(driver, longestRun, skill, controls).score;
    }
    figures[RunSeconds] = game->Elapsed();
    figures[Kills] = game->Kills();
    Ending ending = Ending::Alive;
    if (game->EndReason() == TankGameplayManager::outOfShellsReason) {
        ending = Ending::OutOfShells;
    } else if (game->EndReason()) {
        ending = EndingOf(watch.last);
    }
    figures[How] = static_cast<double>(ending);
    return figures;
}

/// Plays the runs over every seed and prints their row: the medians, and what ended them.
RoundMedians ReportRuns(std::string_view what, const Trial& trial) {
    const Columns columns = OverSeeds(trial, tankSeedCount, tankTrialsAtOnce);
    fmt::print("| {} |", what);
    constexpr std::array units{"s", "points", "kills"};
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto& sorted = columns[i];
        fmt::print("{} {:.0f} {} ({:.0f} to {:.0f})", i > 0 ? "," : "", Median(sorted), units[i], sorted.front(),
                   sorted.back());
    }
    std::array<int, endingNames.size()> endings{};
    for (const double ending : columns[How]) ++endings[static_cast<std::size_t>(ending)];
    fmt::print(" |");
    for (std::size_t i = 0, shown = 0; i < endings.size(); ++i) {
        if (endings[i] > 0) fmt::print("{} {} {}", shown++ > 0 ? "," : "", endings[i], endingNames[i]);
    }
    double hurt = 0;
    for (int column = RamDamage; column <= PassedDamage; ++column) {
        hurt += std::accumulate(columns[column].begin(), columns[column].end(), 0.0);
    }
    fmt::print(" |");
    for (int column = RamDamage, shown = 0; column <= PassedDamage; ++column) {
        const double share = std::accumulate(columns[column].begin(), columns[column].end(), 0.0) / std::max(hurt, 1.0);
        if (share > 0) {
            fmt::print("{} {:.0f}% {}", shown++ > 0 ? "," : "", 100 * share,
                       endingNames[static_cast<std::size_t>(column - RamDamage) + 1]);
        }
    }
    fmt::print(" |\n");
    return {Median(columns[RunSeconds]), Median(columns[Points])};
}

/// Prints a row of rounds counted over every seed, and gives their medians.
Figures ReportRounds(std::string_view what, std::initializer_list<const char*> units, const Trial& trial) {
    const Columns columns = OverSeeds(trial, tankSeedCount, tankTrialsAtOnce);
    fmt::print("| {} |", what);
    Figures medians{};
    for (std::size_t i = 0; const char* unit : units) {
        medians[i] = Median(columns[i]);
        fmt::print("{} {:.0f} {} ({:.0f} to {:.0f})", i > 0 ? "," : "", medians[i], unit, columns[i].front(),
                   columns[i].back());
        ++i;
    }
    fmt::print(" | | |\n");
    return medians;
}

}  // namespace

void ReportTank() {
    fmt::print("| Trial | Median over {} seeds (least to most) | Endings | Damage taken |\n|---|---|---|---|\n",
               tankSeedCount);
    std::vector<RoundMedians> byDifficulty;
    for (GameDifficultyType difficulty : allDifficulties) {
        byDifficulty.push_back(ReportRuns(NameOf(difficulty) + ", no upgrades", [=](Driver& driver) {
            return PlayTankRun(driver, difficulty, casualSkill);
        }));
    }
    const RoundMedians desktop = ReportRuns("Easy, no upgrades, desktop", [](Driver& driver) {
        return PlayTankRun(driver, Easy, casualSkill, Controls::Desktop);
    });
    const RoundMedians upgraded = ReportRuns("Easy, full upgrades", [](Driver& driver) {
        BuyEveryLevel(Data().tank);
        return PlayTankRun(driver, Easy, casualSkill);
    });
    std::vector<double> idle;
    for (GameDifficultyType difficulty : allDifficulties) {
        idle.push_back(ReportRuns(NameOf(difficulty) + ", doing nothing", [=](Driver& driver) {
                           return PlayTankRun(driver, difficulty, casualSkill, Controls::Phone, /*idle=*/true);
                       }).seconds);
    }
    const Figures saving = ReportRounds(
        "Scores alone pay for the first upgrade, and for Normal, after", {"rounds", "rounds"}, [](Driver& driver) {
            return RoundsToSave(Data().tank, [&] { return PlayTankRun(driver, Easy, casualSkill)[Points]; });
        });
    IntSO coins("Coins");
    const TankData data(coins);
    std::vector<std::pair<std::string, double>> tasks;
    for (std::size_t i = 0; i < data.tasks.allTasks.size(); ++i) {
        const TaskSO& task = data.tasks.allTasks[i];
        const std::string name = fmt::format("Task {}, target {}", task.name, task.numberNeedMinMax.second);
        tasks.emplace_back(name, ReportRounds(name, {"rounds"}, [i](Driver& driver) {
                               TankData& tank = Data().tank;
                               return RoundsToFinish(tank, i, tank.tags.upgrade,
                                                     [&] { return PlayTankRun(driver, Easy, casualSkill)[Points]; });
                           })[0]);
    }

    PrintRoundGoals({
        .rounds = "rounds",
        .easyFound = fmt::format("{:.0f} s, desktop {:.0f} s", byDifficulty[0].seconds, desktop.seconds),
        .easyMet = std::ranges::all_of(
            std::array{byDifficulty[0].seconds, desktop.seconds},
            [](double seconds) { return seconds >= shortestEasyRound && seconds <= longestEasyRound; }),
        .byDifficulty = byDifficulty,
        .idlest = std::ranges::max(idle),
        .saving = saving,
        .upgradedPoints = upgraded.points,
        .tasks = tasks,
    });
}

}  // namespace balance
