/*
 * Persian wording for the timer and for the briefings of the fortress and the bottle range.
 */
#pragma once

namespace texts::timer {
// `timeDetail` below promises the same start at the first shot, so the two must agree.
inline constexpr const char* hint = "زمان با اولین شلیک شروع می‌شود";
inline constexpr const char* secondAdded = "+1";
}  // namespace texts::timer

namespace texts::briefing {
inline constexpr const char* fortressTitle = "دفاع از قلعه";
inline constexpr const char* bottlesTitle = "میدان تیر";
inline constexpr const char* start = "آماده‌ام!";

inline constexpr const char* turn = "گوشی را بچرخان";
inline constexpr const char* turnDetail = "تا هدف درست روبه‌رویت باشد.";
// Left open as "or with", unlike `fireKeys`, which names the mouse click itself.
inline constexpr const char* turnKeys = "یا با";

inline constexpr const char* fire = "نگه دار و رها کن";
inline constexpr const char* fireDetail = "برای شلیک، انگشتت را درجا بردار.";
inline constexpr const char* fireKeys = "یا با کلیک ماوس";

inline constexpr const char* cover = "سر بزنگاه شلیک کن";
// Green marks the two moments when an enemy can be hit: running and aiming. The literals join with
// nothing between them, so the space ending the first piece keeps two words apart.
inline constexpr const char* coverDetail =
    "دشمن وقتی <color=#8cf06a>می‌دود</color> یا <color=#8cf06a>نشانه می‌گیرد</color> تیر می‌خورد، نه وقتی پناه "
    "گرفته.";

inline constexpr const char* missile = "موشک را به میدان بکش";
inline constexpr const char* missileDetail =
    "هر جا رها کنی فرود می‌آید. بهایش <color=#ffd23e>نصف خشاب‌های یدکی</color> است.";

inline constexpr const char* time = "هر بطری، یک ثانیه";
inline constexpr const char* timeDetail =
    "زمان با اولین شلیک شروع می‌شود.\n<color=#8cf06a>پشت سر هم</color> بزن تا وقت کم "
    "نیاوری.";
}  // namespace texts::briefing
