#pragma once

/// What the football match's screen says.
namespace texts::football::briefing {
inline constexpr const char* title = "حمله به دروازه";

inline constexpr const char* aim = "گوشی را بچرخان تا نشانه بگیری";
inline constexpr const char* aimDetail = "خط روی چمن، راه و برد توپ است.";
inline constexpr const char* aimKeys = "یا با";

inline constexpr const char* kick = "انگشتت را بگذار و بردار تا ضربه بزنی";
inline constexpr const char* kickDetail = "به کناری بکش تا توپ پیچ بخورد.";
inline constexpr const char* kickKeys = "یا با";

inline constexpr const char* pass = "به هم‌تیمی‌هایت پاس بده";
inline constexpr const char* passDetail =
    "تا خط به دروازه برسد؛ آن‌وقت توپ را از دروازه‌بان بگذران تا <color=#ffd23e>گل</color> بزنی.";
}  // namespace texts::football::briefing

namespace texts::football::screen {
inline constexpr const char* fullTime = "پایان بازی";
inline constexpr const char* dash = "–";
// The results screen's motto ("we charge, we score, we win"), whose middle word becomes "a record" after a new best
// score.
inline constexpr const char* mottoStart = "می‌تازیم";
inline constexpr const char* mottoMiddle = "گل می‌زنیم";
inline constexpr const char* newBest = "رکورد می‌زنیم";
inline constexpr const char* mottoEnd = "می‌بریم";
}  // namespace texts::football::screen
