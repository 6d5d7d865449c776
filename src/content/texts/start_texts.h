/*
 * Persian wording for the start page, the age question and the loading overlay with its tips. The
 * tips are one array in reading order, and long ones are split into adjacent literals that the
 * compiler joins. The commas alone part one tip from the next: drop one and two tips silently
 * become one. Some tips quote figures, such as ten hits in a row for a magazine or half the spare
 * magazines for a missile, which must match the game.
 */
#pragma once

#include <array>

/// The start page, the age gate and the loading overlay.
namespace texts::start {

inline constexpr const char* gameName = "تولوارین";
inline constexpr const char* motto = "بچرخ، نشانه بگیر، بزن!";

inline constexpr const char* ageTitle = "چند سال داری؟";
// Tells the player what the answer is for: effects and helping signs are set to suit the age.
inline constexpr const char* ageReason =
    "جلوه‌ها و نشانه‌های کمکی، مناسب سن تو تنظیم می‌شوند.";
// The answers run from the youngest up, and neighbours share their edge: 7, 12 and 18.
inline constexpr const char* under7 = "کمتر از ۷ سال";
inline constexpr const char* from7To12 = "۷ تا ۱۲ سال";
inline constexpr const char* from12To18 = "۱۲ تا ۱۸ سال";
inline constexpr const char* above18 = "بیشتر از ۱۸ سال";

inline constexpr const char* tipTitle = "نکته";
inline constexpr const char* loading = "در حال آماده شدن…";
inline constexpr const char* begin = "بزن بریم!";

/// A new player reads them in this order, so the basics come first.
inline constexpr std::array tips{
    "برای نشانه‌گیری گوشی را بچرخان. روی رایانه، کلیک راست را نگه دار و ماوس را "
    "بکش، یا کلیدهای چپ و راست را نگه دار.",
    "انگشتت را نگه دار تا خط نشانه پیدا شود، و رها کن تا شلیک کنی.",
    "دشمنی که پشت سنگر پناه گرفته تیر نمی‌خورد. صبر کن تا بدود یا برای شلیک بلند "
    "شود.",
    "حلقهٔ هشدار که پر شود، دشمن شلیک می‌کند. اول او را بزن!",
    "ده تیر پشت سر هم که به هدف بخورد، خشاب جایزه می‌گیری و تیر بعدی ضریب امتیازت را بالا "
    "می‌برد.",
    "اگر تیرت خطا برود یا زخمی شوی، ضریب امتیاز به یک برمی‌گردد. عجله "
    "نکن.",
    "بشکه‌های قرمز را بزن: انفجارشان دشمنان پشت سنگر را هم از پا "
    "درمی‌آورد.",
    "دکمهٔ موشک را به میدان بکش و رها کن. هر موشک نصف خشاب‌های یدکی‌ات را خرج می‌کند.",
    "امتیاز هر نبرد سکه می‌شود. با سکه‌ها جان، خشاب و سرعت تفنگت را ارتقا "
    "بده.",
    "هر روز سه وظیفهٔ تازه داری. جایزه‌شان را پیش از نیمه‌شب بگیر.",
    "از شلیک پشیمان شدی؟ انگشتت را کمی بکش و بعد رها کن تا تیری هدر نرود.",
    "چپ‌دستی؟ در نیمهٔ چپ صفحه شلیک کن تا خشاب و موشک به سمت راست "
    "بروند.",
    "در مأموریت روزانه، هر بطری که بشکنی یک ثانیه به وقتت اضافه "
    "می‌شود.",
    "برای لغو موشک، انگشتت را به همان جایی برگردان که از آن شروع کردی.",
    "در سطح «خیلی سخت» دشمن از همه طرف می‌آید. پشت سرت را هم بپا!",
};

}  // namespace texts::start
