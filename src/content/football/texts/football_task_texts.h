/*
 * Persian sentence patterns for the tasks, in which the placeholder must survive any rewording
 * letter for letter, braces included.
 */
#pragma once

/// The football mode's daily tasks. "{number}" stands for the day's target.
namespace texts::football::tasks {

inline constexpr const char* passes = "{number} پاس موفق بده";
// Counts within a single match, unlike the line above, which sets no such limit.
inline constexpr const char* matchPasses = "در یک مسابقه {number} پاس موفق بده";
inline constexpr const char* goals = "{number} گل بزن";
inline constexpr const char* matchGoals = "در یک مسابقه {number} گل بزن";
inline constexpr const char* matches = "{number} مسابقه را تا سوت پایان بازی کن";
inline constexpr const char* wins = "{number} مسابقه را ببر";
// The number counts streaks, not goals: 3 asks for three runs of two goals in a row.
inline constexpr const char* twoGoals = "{number} بار دو گل پشت سر هم بزن";
inline constexpr const char* threeGoals = "{number} بار سه گل پشت سر هم بزن";
inline constexpr const char* fourGoals = "{number} بار چهار گل پشت سر هم بزن";
inline constexpr const char* upgrades = "{number} ارتقا برای تیم بخر";

}  // namespace texts::football::tasks
