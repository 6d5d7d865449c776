/*
 * Persian wording for the settings window: the name of each setting, and arrays naming the steps
 * that some of them take.
 */
#pragma once

#include <array>

namespace texts::settings {
inline constexpr const char* title = "تنظیمات";
inline constexpr const char* reset = "بازنشانی";
inline constexpr const char* credits = "دربارهٔ ما";
inline constexpr const char* music = "موسیقی";
inline constexpr const char* effects = "صداها";
inline constexpr const char* vibration = "لرزش";
inline constexpr const char* graphics = "کیفیت تصویر";
inline constexpr const char* violence = "جلوهٔ اصابت";
inline constexpr const char* symbols = "نشانه‌های کمکی";

// The name of each value, from the least.
inline constexpr std::array vibrationSteps{"خاموش", "روشن"};
// A name's place is its step: 0 is low, 2 is high. One inserted in the middle would shift those
// after it.
inline constexpr std::array graphicsSteps{"کم", "متوسط", "زیاد"};
inline constexpr std::array violenceSteps{"کودکانه", "ملایم", "کامل"};
// Four steps, where the arrays above have two or three.
inline constexpr std::array symbolSteps{"هیچ", "هشدار", "دوربین", "ردیاب"};
}  // namespace texts::settings
