/*
 * Persian lines for the run's briefing pages and its crossroads prompt, which the zombie screen
 * passes to its widgets.
 */
#pragma once

/// What the zombie run's screen says.
namespace texts::zombie::briefing {
inline constexpr const char* title = "شهر مردگان";

inline constexpr const char* walk = "گوشی را بچرخان";
inline constexpr const char* walkDetail = "تا بازمانده رو به مرده‌ها بچرخد.";
// Means "or with" and stops there, because the key icons complete the sentence.
inline constexpr const char* walkKeys = "یا با";

inline constexpr const char* fire = "ضربه بزن تا شلیک کنی";
inline constexpr const char* fireDetail = "نگه داری، می‌ایستی و نشانه می‌گیری.";
inline constexpr const char* fireKeys = "یا با";

inline constexpr const char* knife = "انگشتت را به چپ یا راست بکش";
inline constexpr const char* knifeDetail = "تا با چاقو ضربه بزنی.";
inline constexpr const char* knifeKeys = "یا با";

inline constexpr const char* signs = "سر هر چهارراه به یک تابلو شلیک کن";
// The colour tags wrap only the words for the reward, so a rewording must keep the pair together.
inline constexpr const char* signsDetail =
    "تا راهت را انتخاب کنی و <color=#ffd23e>جایزه‌اش</color> را بگیری.";
}  // namespace texts::zombie::briefing

namespace texts::zombie::screen {
inline constexpr const char* routePrompt = "به تابلوی راهی که می‌خواهی شلیک کن";
}  // namespace texts::zombie::screen
