#pragma once

namespace texts::timer {
inline constexpr const char* hint = "زمان با اولین شلیک راه می‌افتد";
inline constexpr const char* secondAdded = "+1";
}  // namespace texts::timer

namespace texts::briefing {
inline constexpr const char* fortressTitle = "دفاع از قلعه";
inline constexpr const char* bottlesTitle = "میدان تیر";
inline constexpr const char* start = "بزن بریم!";

inline constexpr const char* turn = "گوشی را بچرخان";
inline constexpr const char* turnDetail = "تا هدف درست روبه‌رویت باشد.";
inline constexpr const char* turnKeys = "یا با کلیدهای";

inline constexpr const char* fire = "لمس کن و رها کن";
inline constexpr const char* fireDetail = "انگشتت را نکش؛ بردار تا شلیک شود.";
inline constexpr const char* fireKeys = "یا با کلیک ماوس";

inline constexpr const char* cover = "بیرون از سنگر بزن";
inline constexpr const char* coverDetail =
    "دشمن وقتی <color=#8cf06a>می‌دود</color> یا <color=#8cf06a>نشانه می‌گیرد</color> تیر می‌خورد، نه وقتی پناه "
    "گرفته.";

inline constexpr const char* missile = "موشک را روی میدان بکش";
inline constexpr const char* missileDetail =
    "هر جا رهایش کنی فرود می‌آید و <color=#ffd23e>خشاب‌های یدک</color> را خرج "
    "می‌کند.";

inline constexpr const char* time = "هر بطری، یک ثانیه";
inline constexpr const char* timeDetail =
    "با اولین شلیک زمان راه می‌افتد.\n<color=#8cf06a>پشت سر هم</color> بزن تا وقت کم "
    "نیاوری.";
}  // namespace texts::briefing
