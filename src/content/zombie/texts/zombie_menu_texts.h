/*
 * Persian labels for the zombie mode's upgrades and records, and the lines of its guide, kept
 * apart from the code that shows them.
 */
#pragma once

/// The zombie mode's windows in the menu.
namespace texts::zombie::upgrades {
inline constexpr const char* magazines = "تعداد خشاب";
// This and the two recovery labels name times, so a better level is a smaller number: reloading
// falls from 1.8 to 0.9 seconds.
inline constexpr const char* reloadTime = "زمان تعویض خشاب";
inline constexpr const char* shotRecovery = "فاصلهٔ دو شلیک";
inline constexpr const char* knifeRecovery = "زمان ضربهٔ چاقو";
inline constexpr const char* health = "جان بازمانده";
}  // namespace texts::zombie::upgrades

namespace texts::zombie::records {
inline constexpr const char* kills = "بیشترین مرده در یک بازی";
inline constexpr const char* streets = "بیشترین خیابان در یک بازی";
// The two labels above speak of one game, while this one and the next speak of all of them,
// matching the bests and totals in ZombieRecords.
inline constexpr const char* headshots = "همهٔ تیرهای به سر";
inline constexpr const char* knifeKills = "همهٔ ضربه‌های کاری چاقو";
}  // namespace texts::zombie::records

namespace texts::zombie::guide {
inline constexpr const char* walk =
    "بازمانده خودش در خیابان‌ها پیش می‌رود و هر جا مرده‌ای راه را ببندد می‌ایستد.";
inline constexpr const char* aim = "گوشی را بچرخان تا نشانه بگیری. روی رایانه با A و D یا کلیدهای چپ و راست بچرخ.";
inline constexpr const char* shoot =
    "برای شلیک ضربه بزن. انگشتت را نگه داری، می‌ایستی و نشانه می‌گیری. تیر به سر کارشان را تمام می‌کند.";
inline constexpr const char* knife =
    "انگشتت را به چپ یا راست بکش تا با چاقو به مرده‌ای که رسیده ضربه بزنی.";
inline constexpr const char* signs =
    "سر هر چهارراه به تابلوی راهی که می‌خواهی شلیک کن و جایزه‌اش را بگیر: سکه، جان، خشاب یا ضریب امتیاز.";
}  // namespace texts::zombie::guide
