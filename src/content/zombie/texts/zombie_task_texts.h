#pragma once

/// The zombie mode's daily tasks. "{number}" stands for the day's target.
namespace texts::zombie::tasks {

inline constexpr const char* kills = "{number} زامبی را از پا دربیاور";
inline constexpr const char* headshots = "{number} زامبی را با تیر به سرشان از پا دربیاور";
inline constexpr const char* knifeKills = "{number} زامبی را با چاقو از پا دربیاور";
inline constexpr const char* streets = "{number} خیابان را از زامبی‌ها پاک کن";
inline constexpr const char* sideRoutes = "{number} بار سر چهارراه به خیابان کناری بپیچ";
inline constexpr const char* upgrades = "{number} ارتقا برای بازمانده بخر";

}  // namespace texts::zombie::tasks
