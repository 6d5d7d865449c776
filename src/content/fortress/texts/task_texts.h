/*
 * Holds the wording of the daily tasks as constants. Texts with "{number}" need it replaced before
 * they are shown, and the token must survive any rewording.
 */
#pragma once

/// The daily tasks. "{number}" stands for the day's target.
namespace texts::tasks {

inline constexpr const char* kills = "{number} دشمن را از پا دربیاور";
inline constexpr const char* rounds = "{number} نبرد را به پایان برسان";
inline constexpr const char* score = "روی‌هم {number} امتیاز بگیر";
// The 30 metres here and the 40 in farKills are fixed words, not placeholders, so they must agree
// with the rules that count the kills.
inline constexpr const char* closeKills = "{number} دشمن را از فاصلهٔ کمتر از ۳۰ متر بزن";
inline constexpr const char* upgrades = "{number} ارتقا بخر";
inline constexpr const char* farKills = "{number} دشمن را از فاصلهٔ بیشتر از ۴۰ متر بزن";
inline constexpr const char* shooterKills = "{number} دشمن را درست پیش از شلیکشان بزن";
inline constexpr const char* barrelKills = "{number} دشمن را با انفجار بشکه از پا دربیاور";
inline constexpr const char* missileKills = "{number} دشمن را با موشک بزن";
inline constexpr const char* multiplier2 = "{number} بار ضریب امتیاز را به ۲ برسان";
inline constexpr const char* roundScore = "{number} امتیاز بگیر";
// Has no placeholder: the multiplier itself is part of the sentence.
inline constexpr const char* multiplier5 = "ضریب امتیاز را به ۵ برسان";
inline constexpr const char* multiplier10 = "ضریب امتیاز را به ۱۰ برسان";

}  // namespace texts::tasks
