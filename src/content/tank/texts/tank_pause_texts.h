/*
 * Persian wording for the tank mode's pause window and for its offer of more shells when they run
 * out.
 */
#pragma once

namespace texts::tank::pause {
inline constexpr const char* title = "نبرد متوقف شد";
inline constexpr const char* resume = "ادامهٔ نبرد";
inline constexpr const char* settings = "تنظیمات";
inline constexpr const char* exit = "بازگشت به منو";
}  // namespace texts::tank::pause

namespace texts::tank::offer {
inline constexpr const char* title = "گلوله‌های توپ تمام شد!";
// The three pieces make one sentence in this order: `mottoEnd` opens with "and", so it cannot
// stand first.
inline constexpr const char* mottoStart = "توپ را پر کن";
inline constexpr const char* mottoMiddle = "بتاز";
inline constexpr const char* mottoEnd = "و جاده را بگیر!";
inline constexpr const char* fullLoad = "همهٔ گلوله‌ها";
// Persian keeps the noun singular after a number, so one wording serves every count.
inline constexpr const char* someShells = "{} گلوله";  // the count of shells an ad gives
inline constexpr const char* watchAd = "دیدن تبلیغ";
inline constexpr const char* decline = "بی‌گلوله می‌رانم";
}  // namespace texts::tank::offer
