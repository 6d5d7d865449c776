/*
 * Persian wording for the tank's upgrades, records and guide, grouped by window as compile-time
 * constants. Several lines tell the player rules and controls, so a change to either in the game
 * has to be carried over here.
 */
#pragma once

/// The tank's windows in the menu.
namespace texts::tank::upgrades {
inline constexpr const char* health = "جان تانک";
inline constexpr const char* shells = "تعداد گلولهٔ توپ";
inline constexpr const char* shellReload = "زمان پر کردن توپ";
inline constexpr const char* heatDuration = "دوام مسلسل";
inline constexpr const char* laneChangeSpeed = "تغییر خط";
// A unit in its own brackets, which `laneChangeSpeed` leaves out.
inline constexpr const char* metresPerSecond = "(متر بر ثانیه)";
}  // namespace texts::tank::upgrades

namespace texts::tank::records {
inline constexpr const char* kills = "بیشترین دشمن در یک نبرد";
// The cannon's accuracy in the best battle, not the best accuracy of any battle.
inline constexpr const char* accuracy = "دقت توپ در بهترین نبرد";
inline constexpr const char* streak = "بیشترین گلولهٔ پیاپی به هدف";
}  // namespace texts::tank::records

namespace texts::tank::guide {
inline constexpr const char* lane =
    "تانک هیچ‌وقت نمی‌ایستد. انگشتت را به چپ یا راست بکش تا خط عوض کنی.";
// Names the keys A, D and R outright.
inline constexpr const char* aim = "گوشی را بچرخان تا برجک بچرخد. روی رایانه با A و D بچرخ و با R رو به جلو برگرد.";
inline constexpr const char* fire = "برای شلیک توپ ضربه بزن و برای مسلسل انگشتت را نگه دار.";
inline constexpr const char* streak =
    "گلوله‌های پیاپی به هدف ضریب امتیازت را بالا می‌برند و گلولهٔ توپ جایزه می‌دهند.";
inline constexpr const char* danger =
    "از مین‌ها دوری کن. مین و آتش دشمن به تانک آسیب می‌زنند.";
}  // namespace texts::tank::guide
