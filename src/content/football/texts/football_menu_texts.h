/*
 * Persian wording for the football upgrades, with their units as separate strings, and for the
 * guide that explains the rules and controls.
 */
#pragma once

/// The football mode's windows in the menu.
namespace texts::football::upgrades {
inline constexpr const char* kickRange = "برد ضربه";
inline constexpr const char* curveAngle = "پیچ توپ";
inline constexpr const char* curveTime = "زمان پیچ دادن";
inline constexpr const char* runningSpeed = "سرعت بازیکنان";
inline constexpr const char* ballCount = "تعداد حمله‌ها";
// The units bring their own brackets, so code that joins them to other text needs to add none.
inline constexpr const char* metres = "(متر)";
inline constexpr const char* degrees = "(درجه)";
inline constexpr const char* metresPerSecond = "(متر بر ثانیه)";
}  // namespace texts::football::upgrades

namespace texts::football::guide {
inline constexpr const char* attacks =
    "هر بازی چند حمله است، هر بار از جایی تازه: وسط زمین، کرنر، اوت یا توپ دروازه‌بان.";
// Names the keys A, D, left and right, so it has to change along with the controls.
inline constexpr const char* aim = "گوشی را بچرخان تا نشانه بگیری. روی رایانه با A و D یا کلیدهای چپ و راست بچرخ.";
inline constexpr const char* kick = "انگشت بگذار و بردار تا ضربه بزنی؛ به کناری بکش تا توپ پیچ بخورد.";
// Lists what ends an attack: an interception, a ball out of play or an offside.
inline constexpr const char* pass =
    "پاس بده. توپ‌گیری حریف، اوت و آفساید حمله را تمام می‌کنند.";
inline constexpr const char* goal =
    "گل‌های پشت سر هم ضریب امتیازت را بالا می‌برند. موشک دفاع را به هم می‌ریزد.";
}  // namespace texts::football::guide
