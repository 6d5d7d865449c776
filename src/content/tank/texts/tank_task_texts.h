#pragma once

/// The tank's daily tasks. "{number}" stands for the day's target.
namespace texts::tank::tasks {

inline constexpr const char* kills = "{number} دشمن را سر راهت از پا دربیاور";
inline constexpr const char* runs = "{number} بار با تانک به جاده بزن";
inline constexpr const char* score = "روی‌هم {number} امتیاز بگیر";
inline constexpr const char* runScore = "{number} امتیاز بگیر";
inline constexpr const char* cannonHits = "{number} گلولهٔ توپ را به هدف بزن";
inline constexpr const char* fullRings = "{number} بار پنج گلولهٔ پیاپی را به هدف بزن";
inline constexpr const char* upgrades = "{number} ارتقا برای تانک بخر";

}  // namespace texts::tank::tasks
