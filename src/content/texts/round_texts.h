/*
 * Persian wording for the results screen, the offer of magazines and the pause window. The tank
 * mode has its own `offer` and `pause` inside `texts::tank`, and code in that namespace finds
 * those first when it names them without `texts::`.
 */
#pragma once

namespace texts::results {
inline constexpr const char* inMemoryOf = "به یاد";
inline constexpr const char* trainee = "کارنامهٔ تمرین";
// The screen itself puts a word between these two.
inline constexpr const char* mottoStart = "می‌جنگیم";
// "We do not flee", the answer to "we fight" in `mottoStart`.
inline constexpr const char* mottoEnd = "نمی‌گریزیم";
inline constexpr const char* best = "رکورد";
inline constexpr const char* again = "دوباره";
inline constexpr const char* onward = "ادامه";
inline constexpr const char* exit = "خروج";
}  // namespace texts::results

namespace texts::offer {
inline constexpr const char* title = "فشنگ تمام شد!";
// Start, middle and end are read in that order, for the last piece begins with "and".
inline constexpr const char* mottoStart = "خشاب بگیر";
inline constexpr const char* mottoMiddle = "بمان";
inline constexpr const char* mottoEnd = "و بجنگ!";
inline constexpr const char* allMagazines = "همهٔ خشاب‌ها";
inline constexpr const char* oneMagazine = "یک خشاب";
inline constexpr const char* watchAd = "دیدن تبلیغ";
inline constexpr const char* decline = "بدون فشنگ می‌مانم";
}  // namespace texts::offer

namespace texts::pause {
inline constexpr const char* title = "توقف بازی";
inline constexpr const char* resume = "ادامه";
inline constexpr const char* settings = "تنظیمات";
inline constexpr const char* exit = "خروج";
}  // namespace texts::pause
