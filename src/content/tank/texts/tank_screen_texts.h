/*
 * Persian wording for the tank's briefing, with a short instruction and a detail for each control.
 */
#pragma once

namespace texts::tank::briefing {
inline constexpr const char* title = "نبرد جاده";

inline constexpr const char* lane = "انگشتت را به چپ و راست بکش";
inline constexpr const char* laneDetail = "تا تانک به خط کناری برود.";
// Only "or with": the sentence stays open until the keys are shown after it.
inline constexpr const char* laneKeys = "یا با";

inline constexpr const char* aim = "گوشی را بچرخان";
inline constexpr const char* aimDetail = "تا برجک رو به دشمن بچرخد.";
inline constexpr const char* aimKeys = "یا با";

inline constexpr const char* fire = "ضربه بزن یا نگه دار";
inline constexpr const char* fireDetail = "ضربه برای توپ، نگه داشتن برای مسلسل.";
// The mouse follows, at its left.
inline constexpr const char* fireKeys = "یا با Space و Ctrl یا";

inline constexpr const char* missile = "موشک را روی جاده بکش";
// The tag colours just the words for cannon shells, the missile's price, and needs its closing
// half.
inline constexpr const char* missileDetail =
    "هر جا رها کنی فرود می‌آید. بهایش را <color=#ffd23e>گلوله‌های توپ</color> می‌پردازند.";
}  // namespace texts::tank::briefing
