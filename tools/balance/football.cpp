// The football's trials: how long its matches last, their score and passes, and how soon its upgrades and tasks
// fall.

#include <numeric>
#include <ranges>

#include "content/data/game_data.h"
#include "drive/driver.h"
#include "drive/football_bot.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "trials.h"

namespace balance {
namespace {

using enum GameDifficultyType;

constexpr double longestMatch = 900;  // seconds
constexpr int footballSeedCount = 12;
constexpr int footballTrialsAtOnce = 4;

enum FootballColumn : std::uint8_t { MatchSeconds, Goals, Conceded, Passes, MatchPoints, MatchCoins, Won };

/// Plays one match to its results: how long it lasted, its score and passes, and what it earned.
Figures PlayFootballMatch(Driver& driver, GameDifficultyType difficulty, float skill, Controls controls) {
    const int coinsBefore = Data().coins.Value();
    driver.Start(GameType::Football, difficulty);
    const BotResult result = AutoplayFootball(driver, longestMatch, skill, controls);
    Figures figures{};
    figures[MatchSeconds] = result.seconds;
    if (const Handle<FootballGameplayManager> match = CurrentFootballMatch()) {
        figures[Goals] = match->goals;
        figures[Conceded] = match->conceded;
        figures[Passes] = match->completedPasses;
        figures[Won] = match->goals > match->conceded ? 1 : 0;
    }
    figures[MatchPoints] = result.score;
    figures[MatchCoins] = Data().coins.Value() - coinsBefore;
    return figures;
}

/// `prepare`, if given, runs in each seed's process before its match.
void ReportFootballMatches(std::string_view what, GameDifficultyType difficulty, float skill, Controls controls,
                           void (*prepare)() = nullptr) {
    const auto columns = OverSeeds(
        [=](Driver& driver) {
            if (prepare) prepare();
            return PlayFootballMatch(driver, difficulty, skill, controls);
        },
        footballSeedCount, footballTrialsAtOnce);
    fmt::print("| {} |", what);
    constexpr std::array units{"s", "goals", "conceded", "passes", "points", "coins"};
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto& sorted = columns[i];
        fmt::print("{} {:.0f} {} ({:.0f} to {:.0f})", i > 0 ? "," : "", Median(sorted), units[i], sorted.front(),
                   sorted.back());
    }
    const double wins = std::accumulate(columns[Won].begin(), columns[Won].end(), 0.0);
    fmt::print(" | {:.0f} of {} |\n", wins, columns[Won].size());
}

/// Casual Easy matches until the coins they earned buy the cheapest upgrade.
Figures MatchesToFirstUpgrade(Driver& driver, Controls controls) {
    FootballData& data = Data().football;
    const int price = std::ranges::min(data.Tracks() | std::views::transform(&StoredTrack::GetUpgradePrice));
    Figures matches{};
    for (double coins = 0; coins < price && matches[0] < mostRounds; ++matches[0]) {
        coins += PlayFootballMatch(driver, Easy, casualSkill, controls)[MatchCoins];
    }
    return matches;
}

/// Makes the football task the only one of the day, at its highest target, and plays casual Easy matches until it is
/// done, buying the cheapest upgrade whenever the coins allow it.
Figures FootballMatchesToFinish(Driver& driver, std::size_t taskIndex) {
    FootballData& data = Data().football;
    TaskSO task = data.tasks.allTasks[taskIndex];
    task.numberNeedMinMax.first = task.numberNeedMinMax.second;
    task.selectionConditions.clear();
    data.tasks.allTasks = {task};
    data.tasks.GenerateNewTasksForToday();
    int matches = 0;
    for (int coins = 0; data.tasks.CountClaimableRewards() == 0 && matches < mostRounds; ++matches) {
        coins += RoundToInt(PlayFootballMatch(driver, Easy, casualSkill, Controls::Phone)[MatchCoins]);
        StoredTrack& cheapest = *std::ranges::min(data.Tracks(), {}, &StoredTrack::GetUpgradePrice);
        if (cheapest.IsAffordable(coins)) {
            coins -= cheapest.GetUpgradePrice();
            cheapest.Upgrade();
        }
    }
    return {static_cast<double>(matches)};
}

}  // namespace

void ReportFootball() {
    fmt::print("| Trial | Median over {} seeds (least to most) | Won |\n|---|---|---|\n", footballSeedCount);
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        for (GameDifficultyType difficulty : allDifficulties) {
            ReportFootballMatches(NameOf(difficulty) + Suffix(controls), difficulty, casualSkill, controls);
        }
    }
    for (float skill : {0.2f, 0.9f}) {
        ReportFootballMatches(fmt::format("Easy, skill {}", skill), Easy, skill, Controls::Phone);
    }
    for (GameDifficultyType difficulty : {Easy, Expert}) {
        ReportFootballMatches(NameOf(difficulty) + ", every upgrade", difficulty, casualSkill, Controls::Phone, [] {
            for (StoredTrack* track : Data().football.Tracks()) track->level.SetValue(track->GetMaxLevel());
        });
    }
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        const auto columns = OverSeeds([=](Driver& driver) { return MatchesToFirstUpgrade(driver, controls); },
                                       footballSeedCount, footballTrialsAtOnce);
        fmt::print("| Easy matches that buy the first upgrade{} | {:.0f} matches ({:.0f} to {:.0f}) | |\n",
                   Suffix(controls), Median(columns[0]), columns[0].front(), columns[0].back());
    }
    IntSO coins("Coins");
    const FootballData data(coins);
    for (std::size_t i = 0; i < data.tasks.allTasks.size(); ++i) {
        const TaskSO& task = data.tasks.allTasks[i];
        const auto columns = OverSeeds([i](Driver& driver) { return FootballMatchesToFinish(driver, i); },
                                       footballSeedCount, footballTrialsAtOnce);
        fmt::print("| Task {}, target {} | {:.0f} matches ({:.0f} to {:.0f}) | |\n", task.name,
                   task.numberNeedMinMax.second, Median(columns[0]), columns[0].front(), columns[0].back());
    }
}

}  // namespace balance
