#pragma once

// What every mode's balance trials share: a trial is played once a seed, each seed in a process of its own, and
// each figure it finds is given as a median with its least and most.

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drive/bot.h"

class Driver;
struct ModeData;
struct TaskTypeSO;

namespace balance {

constexpr int seedCount = 20;
constexpr int mostRounds = 30;

// The goals of every mode's rounds, in seconds: the median Easy round lasts from the shortest to the longest, and a
// player who does nothing loses within about half a minute.
constexpr double shortestEasyRound = 60;
constexpr double longestEasyRound = 180;
constexpr double longestIdleRound = 36;

/// What a trial found; most leave the later figures at 0.
using Figures = std::array<double, 12>;
using Trial = std::function<Figures(Driver&)>;
/// Every seed's value of each figure, sorted.
using Columns = std::array<std::vector<double>, std::tuple_size_v<Figures>>;

/// The figures of every seed, each sorted. A process holds one world, so each seed gets a process; `atOnce` of them
/// run together, or one a core when it is 0.
Columns OverSeeds(const Trial& trial, int seeds = seedCount, int atOnce = 0);

double Median(const std::vector<double>& sorted);

/// Plays the trial over every seed and prints a row of the table: the median of each figure, with its unit.
void Report(std::string_view what, std::initializer_list<const char*> units, const Trial& trial);

/// How a trial's name tells the desktop from the phone.
std::string Suffix(Controls controls);

/// Sets every upgrade track of a mode to its last level.
void BuyEveryLevel(ModeData& mode);

/// Plays rounds with `play`, which gives a round's score, until the scores alone pay for the mode's cheapest upgrade
/// and for its Normal difficulty: the rounds that each took.
Figures RoundsToSave(ModeData& mode, const std::function<double()>& play);

/// Makes a task of the mode the only one of its day, at its highest target, and plays rounds with `play`, which gives
/// what a round paid, until it can be claimed: the rounds it took. For a task that counts `upgrade`, the cheapest
/// upgrade is bought whenever the coins allow.
Figures RoundsToFinish(ModeData& mode, std::size_t taskIndex, const TaskTypeSO& upgrade,
                       const std::function<double()>& play);

/// Prints a row of the table of goals: what was asked, what was found, and whether it was met.
void PrintGoal(std::string_view goal, std::string_view found, bool met);

/// The medians of one kind of round: how long it lasted and what it scored.
struct RoundMedians {
    double seconds;
    double points;
};

/// What a mode's trials found, against the goals that every mode's rounds share.
struct RoundGoals {
    std::string_view rounds;                 // what the mode calls a round, in the plural: "rounds" or "runs"
    std::string easyFound;                   // the Easy rounds' length, as found
    bool easyMet;                            // whether it lies within the goal
    std::vector<RoundMedians> byDifficulty;  // Easy first, no upgrades
    double idlest;                           // the longest that doing nothing lasted, over the difficulties
    Figures saving;                          // rounds to pay for the first upgrade, and for Normal
    double upgradedPoints;                   // Easy with every upgrade
    std::vector<std::pair<std::string, double>> tasks;  // each task's name and the rounds it took
};

/// Prints the table of goals that every mode's rounds share.
void PrintRoundGoals(const RoundGoals& goals);

/// The fortress's tables: `only` is "rounds", "tasks" or empty for both.
void ReportFortress(std::string_view only);
void ReportTank();
void ReportZombie();
void ReportFootball();

}  // namespace balance
