// The football's trials: how long its matches last, their score and passes, what a player who does not play gets,
// how soon its upgrades, its Normal row and its tasks fall, and whether each of those meets its goal.

#include <numeric>
#include <ranges>

#include "content/data/game_data.h"
#include "drive/driver.h"
#include "drive/football_bot.h"
#include "engine/scene/world.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "trials.h"

namespace balance {
namespace {

using enum GameDifficultyType;
using Phase = FootballGameplayManager::Phase;

// Plays football matches over many seeds, prints a table row for each kind of trial and then a
// table of goals. A trial plays one match or a series and fills a Figures; OverSeeds gathers these
// into Columns, whose front and back are read as the least and the most. The reports print medians
// from them and hand their goals to Judge, which keeps the finished lines in verdicts until the
// trials are printed. Coins earned are a difference in the shared Data(), so the balance is read
// before a match starts.
constexpr double longestMatch = 900;  // seconds
constexpr double idleSeconds = 600;   // of a match left alone after its briefing
constexpr int footballSeedCount = 12;
constexpr int matchSeedCount = 24;  // the rows of single matches, whose means are compared
constexpr int footballTrialsAtOnce = 4;
constexpr int mostMatchesForATask = 10;

// The order matters to PrintMatches, which pairs the first six columns with its units by index. A
// series of matches does not use these names: it returns its counts in columns 0 and 1.
enum FootballColumn : std::uint8_t {
    MatchSeconds,
    Goals,
    Conceded,
    Passes,
    MatchPoints,
    MatchCoins,
    Won,
    Ended,
    Attacks
};

/// The goals of the table, each with what was measured and whether it was met, printed after the trials.
std::vector<std::string> verdicts;

// Formats the line at once but only stores it, so that the goals do not break into the table of
// trials that is still being printed.
void Judge(std::string_view goal, std::string_view found, bool met) {
    verdicts.push_back(fmt::format("| {} | {} | {} |", goal, found, met ? "met" : "**missed**"));
}

// Divides by at least 1, so an empty column gives 0 instead of a division by zero.
double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) /
           static_cast<double>(std::max<std::size_t>(1, values.size()));
}

/// Plays one match to its results: how long it lasted, its score and passes, and what it earned.
Figures PlayFootballMatch(Driver& driver, GameDifficultyType difficulty, float skill, Controls controls) {
    const int coinsBefore = Data().coins.Value();
    driver.Start(GameType::Football, difficulty);
    const BotResult result = AutoplayFootball(driver, longestMatch, skill, controls);
    Figures figures{};
    figures[MatchSeconds] = result.seconds;
    // Without a match to read, the score, the passes and the win stay at the zeros figures began
    // with.
    if (const Handle<FootballGameplayManager> match = CurrentFootballMatch()) {
        figures[Goals] = match->goals;
        figures[Conceded] = match->conceded;
        figures[Passes] = match->completedPasses;
        // A draw is not a win: 2 to 2 gives 0.
        figures[Won] = match->goals > match->conceded ? 1 : 0;
    }
    figures[MatchPoints] = result.score;
    figures[MatchCoins] = Data().coins.Value() - coinsBefore;
    figures[Ended] = result.ended ? 1 : 0;
    return figures;
}

// Prints medians with their range for the first six columns, then the mean of the goals and the
// wins. Won holds 1 or 0 for each seed, so its sum is the number of wins: fifteen ones among 24
// seeds print as 15 of 24.
void PrintMatches(std::string_view what, const Columns& columns) {
    fmt::print("| {} |", what);
    constexpr std::array units{"s", "goals", "conceded", "passes", "points", "coins"};
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto& sorted = columns[i];
        fmt::print("{} {:.0f} {} ({:.0f} to {:.0f})", i > 0 ? "," : "", Median(sorted), units[i], sorted.front(),
                   sorted.back());
    }
    fmt::print(" | {:.1f} | {:.0f} of {} |\n", Mean(columns[Goals]),
               std::accumulate(columns[Won].begin(), columns[Won].end(), 0.0), columns[Won].size());
}

/// `prepare`, if given, runs in each seed's process before its match.
Columns ReportFootballMatches(std::string_view what, GameDifficultyType difficulty, float skill, Controls controls,
                              void (*prepare)() = nullptr) {
    const Columns columns = OverSeeds(
        [=](Driver& driver) {
            // Has to come before the match starts, so that the levels it sets are in place when
            // the match is set up.
            if (prepare) prepare();
            return PlayFootballMatch(driver, difficulty, skill, controls);
        },
        matchSeedCount, footballTrialsAtOnce);
    PrintMatches(what, columns);
    return columns;
}

/// Leaves the briefing and touches nothing more: how long the match ran, how many attacks it began, and whether it
/// ended and paid its points.
Figures LeaveAlone(Driver& driver, GameDifficultyType difficulty) {
    const int coinsBefore = Data().coins.Value();
    driver.Start(GameType::Football, difficulty);
    driver.WaitUntilVisible("Continue");
    driver.Tap("Continue");
    const Handle<FootballGameplayManager> match = CurrentFootballMatch();
    // The clock starts once the briefing is left, so the time spent reading it is not part of the
    // match's length.
    const double start = Time().Now();
    while (Time().Now() - start < idleSeconds && !driver.FindVisible("Exit")) driver.RunFrame();
    Figures figures{};
    figures[MatchSeconds] = Time().Now() - start;
    // Counts an attack for each goal of either side, and one more for the attack still under way
    // unless the match is finished. With 1 goal and 2 conceded, an unfinished match has begun 4
    // attacks and a finished one 3.
    figures[Attacks] = match ? match->goals + match->conceded + (match->State() == Phase::Finished ? 0 : 1) : 0;
    figures[MatchPoints] = match ? match->points : 0;
    figures[MatchCoins] = Data().coins.Value() - coinsBefore;
    figures[Ended] = driver.FindVisible("Exit") ? 1 : 0;
    return figures;
}

/// Leaves the briefing and only taps the pitch whenever Iran has the ball, never turning: every kick goes along the
/// way the holder was facing when he got the ball.
Figures TapAlone(Driver& driver, GameDifficultyType difficulty) {
    using Kind = PointerEvent::Kind;
    // The press and the release carry the same id, so that they belong to one touch.
    constexpr int finger = 801;
    const int coinsBefore = Data().coins.Value();
    driver.Start(GameType::Football, difficulty);
    driver.WaitUntilVisible("Continue");
    driver.Tap("Continue");
    const Handle<FootballGameplayManager> match = CurrentFootballMatch();
    // A fraction of the screen, so the spot follows its size: on a screen of 1000 by 800 it is
    // (500, 304).
    const Vec2 thumb = ScreenSize() * Vec2{0.5f, 0.38f};
    const double start = Time().Now();
    bool down = false;
    while (Time().Now() - start < longestMatch && !driver.FindVisible("Exit")) {
        // A tap takes two passes of the loop: the press goes out before one frame and the release
        // before the next. The release does not look at the phase, so a finger pressed in
        // possession is lifted even if the ball was lost in between.
        if (down) {
            driver.Touch(Kind::Up, thumb, finger);
            down = false;
        } else if (match && match->State() == Phase::Possession && Time().scale != 0) {
            driver.Touch(Kind::Down, thumb, finger);
            down = true;
        }
        driver.RunFrame();
    }
    Figures figures{};
    figures[MatchSeconds] = Time().Now() - start;
    if (match) {
        figures[Goals] = match->goals;
        figures[Conceded] = match->conceded;
        figures[MatchPoints] = match->points;
    }
    figures[MatchCoins] = Data().coins.Value() - coinsBefore;
    figures[Ended] = driver.FindVisible("Exit") ? 1 : 0;
    return figures;
}

/// Casual Easy matches, buying nothing, until their coins pay for the cheapest upgrade, and until they pay for Normal.
Figures MatchesToSave(Driver& driver, Controls controls) {
    FootballData& data = Data().football;
    // Nothing is bought in this series, so the lowest price holds for all of it and is looked up
    // once.
    const int price = std::ranges::min(data.Tracks() | std::views::transform(&StoredTrack::GetUpgradePrice));
    Figures matches{};
    // Counts a match towards each price that the coins did not yet reach when it began. With an
    // upgrade at 300, Normal at 1000 and 250 coins a match, the matches begin with 0, 250, 500 and
    // 750 coins, which gives 2 for the upgrade and 4 for Normal. The cap on rounds ends a series
    // that earns too little.
    for (double coins = 0; coins < data.unlockPrices[1] && matches[1] < mostRounds; ++matches[1]) {
        if (coins < price) ++matches[0];
        coins += PlayFootballMatch(driver, Easy, casualSkill, controls)[MatchCoins];
    }
    return matches;
}

/// Makes the football task the only one of the day, at its highest target, and plays casual Easy matches until it is
/// done, buying the cheapest upgrade whenever the coins allow it.
Figures FootballMatchesToFinish(Driver& driver, std::size_t taskIndex) {
    FootballData& data = Data().football;
    // A copy, because the list it comes from is replaced below.
    TaskSO task = data.tasks.allTasks[taskIndex];
    // Raising the lower bound to the upper leaves a single possible target, the highest. Clearing
    // the conditions keeps them from ruling the task out, and both must be done before the day's
    // tasks are generated.
    task.numberNeedMinMax.first = task.numberNeedMinMax.second;
    task.selectionConditions.clear();
    data.tasks.allTasks = {task};
    data.tasks.GenerateNewTasksForToday();
    int matches = 0;
    // The coins here are a purse of the loop's own, filled with what each match earned. The loop
    // ends when the task's reward can be claimed or at the cap on rounds.
    for (int coins = 0; data.tasks.CountClaimableRewards() == 0 && matches < mostRounds; ++matches) {
        coins += RoundToInt(PlayFootballMatch(driver, Easy, casualSkill, Controls::Phone)[MatchCoins]);
        // Looked up again after each match, since an upgrade can change which track is cheapest.
        // At most one upgrade is bought between two matches.
        StoredTrack& cheapest = *std::ranges::min(data.Tracks(), {}, &StoredTrack::GetUpgradePrice);
        if (cheapest.IsAffordable(coins)) {
            // The price is taken off before the upgrade, while the track still quotes the level
            // being bought.
            coins -= cheapest.GetUpgradePrice();
            cheapest.Upgrade();
        }
    }
    return {static_cast<double>(matches)};
}

/// Returns the phone's Easy matches.
Columns ReportDifficulties() {
    Columns easyOnPhone;
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        std::vector<Columns> rows;
        for (GameDifficultyType difficulty : allDifficulties) {
            // The rows keep the order of allDifficulties: row 0 is read as Easy below, and the
            // names of the goals' means are found by the same index.
            rows.push_back(
                ReportFootballMatches(NameOf(difficulty) + Suffix(controls), difficulty, casualSkill, controls));
        }
        if (controls == Controls::Phone) easyOnPhone = rows[0];
        const double easy = Median(rows[0][MatchSeconds]);
        Judge("The median Easy match lasts 60 to 240 s" + Suffix(controls), fmt::format("{:.0f} s", easy),
              easy >= 60 && easy <= 240);
        std::string goals;
        bool fewer = true;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const double mean = Mean(rows[row][Goals]);
            goals += fmt::format("{}{} {:.1f}", row > 0 ? ", " : "", NameOf(allDifficulties[row]), mean);
            // Compares each row with the one before it, and a tie counts as a miss: means of 3.1,
            // 2.4 and 2.4 fail.
            if (row > 0 && mean >= Mean(rows[row - 1][Goals])) fewer = false;
        }
        Judge("Each harder row scores fewer goals, on average" + Suffix(controls), goals, fewer);
    }
    for (float skill : {0.2f, 0.9f}) {
        ReportFootballMatches(fmt::format("Easy, skill {}", skill), Easy, skill, Controls::Phone);
    }
    return easyOnPhone;
}

// Takes the Easy matches on the phone without upgrades as its baseline, so they are not played a
// second time.
void ReportUpgrades(const Columns& none) {
    // It must stay without captures, because only then does it convert to the plain function
    // pointer that ReportFootballMatches takes.
    const auto everything = [] {
        for (StoredTrack* track : Data().football.Tracks()) track->level.SetValue(track->GetMaxLevel());
    };
    const Columns full = ReportFootballMatches("Easy, every upgrade", Easy, casualSkill, Controls::Phone, everything);
    ReportFootballMatches("Expert, every upgrade", Expert, casualSkill, Controls::Phone, everything);
    const double before = Median(none[MatchPoints]);
    const double after = Median(full[MatchPoints]);
    // The goal compares the medians themselves; the floor of 1 only keeps the printed ratio from
    // dividing by zero. With 1000 points against 400 it prints 2.5 times and is met.
    Judge("Full upgrades at least double the Easy score",
          fmt::format("{:.0f} points against {:.0f}, {:.1f} times", after, before, after / std::max(before, 1.0)),
          after >= 2 * before);
}

void ReportDoingNothing() {
    for (GameDifficultyType difficulty : {Easy, Expert}) {
        const Columns idle = OverSeeds([=](Driver& driver) { return LeaveAlone(driver, difficulty); },
                                       footballSeedCount, footballTrialsAtOnce);
        // Ended is 1 or 0 for each seed, so the sum counts the matches that ended. Such small
        // whole numbers are exact in a double, which is why it can be compared with == below.
        const double ended = std::accumulate(idle[Ended].begin(), idle[Ended].end(), 0.0);
        fmt::print(
            "| {}, left alone after the briefing | {:.0f} s, {:.0f} attacks begun ({:.0f} to {:.0f}), {:.0f} "
            "points | | {:.0f} of {} ended |\n",
            NameOf(difficulty), Median(idle[MatchSeconds]), Median(idle[Attacks]), idle[Attacks].front(),
            idle[Attacks].back(), Median(idle[MatchPoints]), ended, idle[Ended].size());
        // Expert is played and printed as well, but only Easy has a goal to meet.
        if (difficulty == Easy) {
            Judge("Left alone, a match runs its course",
                  fmt::format("{:.0f} of {} ended within {:.0f} s", ended, idle[Ended].size(), idleSeconds),
                  ended == static_cast<double>(idle[Ended].size()));
        }

        const Columns taps = OverSeeds([=](Driver& driver) { return TapAlone(driver, difficulty); }, footballSeedCount,
                                       footballTrialsAtOnce);
        PrintMatches(NameOf(difficulty) + ", taps alone", taps);
        const double tapsEnded = std::accumulate(taps[Ended].begin(), taps[Ended].end(), 0.0);
        // Holds only if the two columns agree in each entry; a single point that was not matched
        // by a coin makes it false.
        const bool paid = taps[MatchPoints] == taps[MatchCoins];
        if (difficulty == Easy) {
            Judge("Kicking without aiming, a match ends and pays its points",
                  fmt::format("{:.0f} of {} ended in {:.0f} s, {:.0f} points, {:.0f} coins", tapsEnded,
                              taps[Ended].size(), Median(taps[MatchSeconds]), Median(taps[MatchPoints]),
                              Median(taps[MatchCoins])),
                  tapsEnded == static_cast<double>(taps[Ended].size()) && paid);
        }
    }
}

void ReportSavings() {
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        const Columns columns = OverSeeds([=](Driver& driver) { return MatchesToSave(driver, controls); },
                                          footballSeedCount, footballTrialsAtOnce);
        fmt::print(
            "| Easy matches whose scores alone buy the first upgrade, and Normal{} | {:.0f} matches ({:.0f} to "
            "{:.0f}), {:.0f} matches ({:.0f} to {:.0f}) | | |\n",
            Suffix(controls), Median(columns[0]), columns[0].front(), columns[0].back(), Median(columns[1]),
            columns[1].front(), columns[1].back());
        Judge("Scores alone pay for the first upgrade within two matches, and for Normal within six" + Suffix(controls),
              fmt::format("{:.0f} and {:.0f} matches", Median(columns[0]), Median(columns[1])),
              Median(columns[0]) <= 2 && Median(columns[1]) <= 6);
    }
}

void ReportTasks() {
    IntSO coins("Coins");
    // Built only to list the tasks and their targets. The trial gets the index and changes the
    // task in its own Data(), so this list stays whole while the loop walks it.
    const FootballData data(coins);
    std::string slow;
    for (std::size_t i = 0; i < data.tasks.allTasks.size(); ++i) {
        const TaskSO& task = data.tasks.allTasks[i];
        const auto columns = OverSeeds([i](Driver& driver) { return FootballMatchesToFinish(driver, i); },
                                       footballSeedCount, footballTrialsAtOnce);
        fmt::print("| Task {}, target {} | {:.0f} matches ({:.0f} to {:.0f}) | | |\n", task.name,
                   task.numberNeedMinMax.second, Median(columns[0]), columns[0].front(), columns[0].back());
        // A median of exactly ten still passes. Only the slower tasks are named, and an empty list
        // means that the goal is met.
        if (Median(columns[0]) > mostMatchesForATask) {
            slow += fmt::format("{}{} {:.0f}", slow.empty() ? "" : ", ", task.name, Median(columns[0]));
        }
    }
    Judge("Every daily task is finished within ten matches, at the median", slow.empty() ? "all" : "not " + slow,
          slow.empty());
}

}  // namespace

void ReportFootball() {
    fmt::print(
        "| Trial | Median (least to most), over {} seeds a match and {} a series | Mean goals | Won |\n"
        "|---|---|---|---|\n",
        matchSeedCount, footballSeedCount);
    // The argument is evaluated first, so the rows by difficulty are printed before those with
    // upgrades.
    ReportUpgrades(ReportDifficulties());
    ReportDoingNothing();
    ReportSavings();
    ReportTasks();
    fmt::print("\n| Goal | Measured | |\n|---|---|---|\n");
    for (const std::string& verdict : verdicts) fmt::print("{}\n", verdict);
}

}  // namespace balance
