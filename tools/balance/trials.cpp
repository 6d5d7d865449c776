/*
 * Plays a trial over many seeds, each in a child process, and turns the figures into rows of a
 * table. OverSeeds forks the children, which write their figures into memory shared with the
 * parent; the parent waits for them and gives back sorted columns, from which Report prints
 * medians and ranges. RoundsToSave and RoundsToFinish count rounds through a `play` callback and
 * stop at mostRounds. PrintRoundGoals then holds the medians against fixed limits.
 */
#include "trials.h"

#include <algorithm>
#include <span>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/data/mode_data.h"
#include "drive/driver.h"
#include "engine/storage/preferences.h"
#include "foundation/save/game_level_settings_so.h"

namespace balance {

namespace {

Figures RunTrial(const Trial& trial, int seed) {
    const LogCapture quiet;
    Driver driver({.seed = static_cast<std::uint64_t>(seed), .render = false});
    // A scene's first play has rules of its own.
    Prefs().SetInt("PlayCount_Fortress", 1);
    Prefs().SetInt("PlayCount_Daily Mission", 1);
    return trial(driver);
}

}  // namespace

Columns OverSeeds(const Trial& trial, int seeds, int atOnce) {
    const std::size_t bytes = sizeof(Figures) * static_cast<std::size_t>(seeds);
    // MAP_SHARED lets the parent read what the children write; in ordinary memory each child would
    // fill a copy of its own. A child writes just the slot of its seed, so no lock is needed.
    auto* results =
        static_cast<Figures*>(mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (results == MAP_FAILED) throw FatalError("There is no memory for the results.");
    // fork copies whatever is still in the output buffer, and a child could then print it a second
    // time.
    std::fflush(stdout);

    const int cores = atOnce > 0 ? atOnce : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int started = 0, finished = 0; finished < seeds;) {
        // With 20 seeds and 4 at once, children 0 to 3 start, and from then on each wait that
        // returns makes room for one more.
        if (started < seeds && started - finished < cores) {
            const int seed = started++;
            // Slots count from 0 and seeds from 1. _exit ends the child here, so it neither goes
            // on with the parent's loop nor runs the parent's exit handlers.
            if (fork() == 0) _exit(RunGuarded([&] { results[seed] = RunTrial(trial, seed + 1); }) ? 0 : 1);
        } else {
            int status = 0;
            // A trial that RunGuarded gives as failed exits with 1, and a child killed by a signal
            // has a nonzero status too.
            if (wait(&status) < 0 || status != 0) throw FatalError("A trial failed.");
            ++finished;
        }
    }

    Columns columns;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        for (const Figures& figures : std::span(results, static_cast<std::size_t>(seeds))) {
            columns[column].push_back(figures[column]);
        }
        // Each column is sorted by itself, so the same index in two columns need not be the same
        // seed.
        std::ranges::sort(columns[column]);
    }
    munmap(results, bytes);
    return columns;
}

// Needs at least one value. Of 20 values it takes the mean of indices 9 and 10; of 3 it takes
// index 1 twice.
double Median(const std::vector<double>& sorted) {
    return (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]) / 2;
}

void Report(std::string_view what, std::initializer_list<const char*> units, const Trial& trial) {
    const auto columns = OverSeeds(trial);
    fmt::print("| {} |", what);
    for (std::size_t i = 0; const char* unit : units) {
        // The index moves on before the print, so `i > 1` puts a comma before each figure but the
        // first.
        const auto& sorted = columns[i++];
        const double median = Median(sorted);
        fmt::print("{} {:.0f} {} ({:.0f} to {:.0f})", i > 1 ? "," : "", median, unit, sorted.front(), sorted.back());
    }
    fmt::print(" |\n");
}

std::string Suffix(Controls controls) {
    return controls == Controls::Desktop ? ", desktop" : "";
}

void BuyEveryLevel(ModeData& mode) {
    for (StoredTrack* track : mode.Tracks()) track->level.SetValue(track->GetMaxLevel());
}

Figures RoundsToSave(ModeData& mode, const std::function<double()>& play) {
    const StoredTrack* cheapest = std::ranges::min(mode.Tracks(), {}, &StoredTrack::GetUpgradePrice);
    Figures rounds{};
    // Nothing is bought, so the prices hold still. With prices of 100 and 250 and 60 points a
    // round, the upgrade takes 2 rounds and Normal 5.
    for (double score = 0; score < mode.unlockPrices[1] && rounds[1] < mostRounds; ++rounds[1]) {
        if (score < cheapest->GetUpgradePrice()) ++rounds[0];
        score += play();
    }
    return rounds;
}

Figures RoundsToFinish(ModeData& mode, std::size_t taskIndex, const TaskTypeSO& upgrade,
                       const std::function<double()>& play) {
    TaskSO task = mode.tasks.allTasks[taskIndex];
    // With the least raised to the most, the target can only be the highest.
    task.numberNeedMinMax.first = task.numberNeedMinMax.second;
    task.selectionConditions.clear();
    mode.tasks.allTasks = {task};
    mode.tasks.GenerateNewTasksForToday();
    int rounds = 0;
    // A result of mostRounds can also mean that the task was still unfinished.
    for (double coins = 0; mode.tasks.CountClaimableRewards() == 0 && rounds < mostRounds; ++rounds) {
        coins += play();
        StoredTrack& cheapest = *std::ranges::min(mode.Tracks(), {}, &StoredTrack::GetUpgradePrice);
        if (task.conditions[0] == &upgrade && cheapest.IsAffordable(RoundToInt(coins))) {
            // The price is taken off before Upgrade, which may change it. At most one upgrade is
            // bought a round.
            coins -= cheapest.GetUpgradePrice();
            cheapest.Upgrade();
        }
    }
    return {static_cast<double>(rounds)};
}

void PrintGoal(std::string_view goal, std::string_view found, bool met) {
    fmt::print("| {} | {} | {} |\n", goal, found, met ? "met" : "**missed**");
}

// Needs `byDifficulty` in the order of `allDifficulties`, with at least the Easy entry.
void PrintRoundGoals(const RoundGoals& goals) {
    const std::vector<RoundMedians>& byDifficulty = goals.byDifficulty;
    fmt::print("\n| Goal | Found | |\n|---|---|---|\n");
    PrintGoal("The median Easy run lasts 60 to 180 s", goals.easyFound, goals.easyMet);
    // One of the two is enough: 90 s and 400 points against 100 s and 300 is met, being shorter.
    for (std::size_t i = 1; i < byDifficulty.size(); ++i) {
        const RoundMedians& easier = byDifficulty[i - 1];
        const RoundMedians& harder = byDifficulty[i];
        PrintGoal(fmt::format("{} is shorter or scores less than {}", NameOf(allDifficulties[i]),
                              NameOf(allDifficulties[i - 1])),
                  fmt::format("{:.0f} s and {:.0f} points against {:.0f} s and {:.0f}", harder.seconds, harder.points,
                              easier.seconds, easier.points),
                  harder.seconds < easier.seconds || harder.points < easier.points);
    }
    PrintGoal("Doing nothing loses within about 30 s", fmt::format("{:.0f} s at most, by difficulty", goals.idlest),
              goals.idlest <= longestIdleRound);
    const std::string_view rounds = goals.rounds;
    PrintGoal(fmt::format("Scores pay for the first upgrade within two {}", rounds),
              fmt::format("{:.0f} {}", goals.saving[0], rounds), goals.saving[0] <= 2);
    PrintGoal(fmt::format("Scores pay for Normal within six {}", rounds),
              fmt::format("{:.0f} {}", goals.saving[1], rounds), goals.saving[1] <= 6);
    PrintGoal("Full upgrades at least double the score",
              fmt::format("{:.0f} points against {:.0f}", goals.upgradedPoints, byDifficulty[0].points),
              goals.upgradedPoints >= 2 * byDifficulty[0].points);
    for (const auto& [name, count] : goals.tasks) {
        PrintGoal(fmt::format("{} falls within ten {}", name, rounds), fmt::format("{:.0f} {}", count, rounds),
                  count <= 10);
    }
}

}  // namespace balance
