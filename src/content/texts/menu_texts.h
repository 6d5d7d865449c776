/*
 * Persian wording for the main menu and its windows, as compile-time constants with a namespace
 * for each window. Short names such as `title`, `kills` and `streak` recur from one namespace to
 * the next, so a caller has to pick the right namespace to get the right wording. Some sentences
 * state rules of the game, such as what a point is worth, and must change along with those rules.
 */
#pragma once

#include <array>

namespace texts::menu {
inline constexpr const char* play = "شروع نبرد";
inline constexpr const char* dailyMission = "مأموریت روزانه";
inline constexpr const char* tasks = "وظایف";
inline constexpr const char* upgrades = "ارتقا";
inline constexpr const char* records = "رکوردها";
inline constexpr const char* guide = "راهنما";
inline constexpr const char* notAvailable = "این بازی هنوز در دسترس نیست";
inline constexpr const char* comingSoon = "به‌زودی";
// From the easiest up, so a name's place is its rank: index 0 is easy and 3 is very hard. The
// literals decay to pointers, which lets names of different lengths share one array whose size
// follows the list.
inline constexpr std::array difficulties{"آسان", "متوسط", "سخت", "خیلی سخت"};
}  // namespace texts::menu

namespace texts::modes {
inline constexpr const char* sniper = "تک‌تیرانداز";
inline constexpr const char* tank = "نبرد تانک";
inline constexpr const char* zombie = "شهر زامبی‌ها";
inline constexpr const char* football = "فوتبال";
}  // namespace texts::modes

namespace texts::hints {
inline constexpr const char* play = "اولین نبردت را شروع کن!";
inline constexpr const char* upgrades = "با سکه‌هایت قوی‌تر شو!";
inline constexpr const char* tasks = "وظایف امروز جایزه دارند!";
inline constexpr const char* dailyMission = "بطری بزن و سکه بگیر!";
}  // namespace texts::hints

namespace texts::task_window {
inline constexpr const char* title = "وظایف امروز";
inline constexpr const char* timeLeft = "تا وظایف تازه";
inline constexpr const char* reward = "جایزه";
inline constexpr const char* claim = "بگیر!";
inline constexpr const char* claimed = "گرفتی";
// Says that a target must be met within a single battle rather than added up over several.
inline constexpr const char* inOneGame = "در یک نبرد";
}  // namespace texts::task_window

namespace texts::upgrade_window {
inline constexpr const char* title = "ارتقای تجهیزات";
inline constexpr const char* complete = "کامل شد";
inline constexpr const char* magazines = "تعداد خشاب";
inline constexpr const char* reloadTime = "زمان تعویض خشاب";
inline constexpr const char* shootTime = "فاصلهٔ دو شلیک";
inline constexpr const char* sightTime = "زمان نشانه‌گیری";
inline constexpr const char* health = "جان";
// A bracketed unit, kept apart because the labels for times above do not mention seconds.
inline constexpr const char* seconds = "(ثانیه)";
}  // namespace texts::upgrade_window

namespace texts::record_window {
inline constexpr const char* title = "رکوردهای تو";
inline constexpr const char* score = "بیشترین امتیاز";
inline constexpr const char* kills = "بیشترین شکار در یک نبرد";
// The accuracy of the best battle, which may be lower than that of some other battle.
inline constexpr const char* accuracy = "دقت در بهترین نبرد";
inline constexpr const char* streak = "بیشترین شکار پیاپی";
inline constexpr const char* distance = "میانگین فاصلهٔ شکار";
inline constexpr const char* dailyMission = "رکورد مأموریت روزانه";
inline constexpr const char* percent = "٪";
// The leading space parts the word from the number before it, as in "40 metres"; the percent sign
// above goes without one.
inline constexpr const char* metres = " متر";
inline constexpr const char* share = "به دوستانت نشان بده";
inline constexpr const char* shareMessage =
    "این هم رکوردهای من در تولوارین! می‌توانی آن‌ها را بشکنی؟";
// `{folder}` is a placeholder and must survive any rewording. The line break gives the path a line
// to itself, apart from the right-to-left sentence.
inline constexpr const char* savedIn = "عکس رکوردهایت در این پوشه ذخیره شد:\n{folder}";
}  // namespace texts::record_window

namespace texts::guide_window {
inline constexpr const char* title = "راهنمای نبرد";
// Covers both the phone and the computer: turning the device, dragging with the right button, or
// the left and right keys.
inline constexpr const char* turn = "گوشی را بچرخان. روی رایانه با کشیدن کلیک راست یا با کلیدهای چپ و راست بچرخ.";
inline constexpr const char* shoot = "انگشتت را روی صفحه نگه دار و برای شلیک رهایش کن.";
inline constexpr const char* cover =
    "دشمنِ پشت سنگر تیر نمی‌خورد. وقتی می‌دود یا نشانه می‌گیرد، او را بزن.";
inline constexpr const char* streak = "پشت سر هم به هدف بزن تا ضریب امتیازت بالا برود و خشاب جایزه بگیری.";
inline constexpr const char* blast =
    "بشکه‌ها را منفجر کن یا موشک بینداز تا چند دشمن را یک‌جا بزنی.";
}  // namespace texts::guide_window

namespace texts::shop_window {
inline constexpr const char* title = "فروشگاه";
inline constexpr const char* heading = "سکه از کجا بیاورم؟";
// Promises one coin for each point, so 250 points are told as 250 coins.
inline constexpr const char* battles = "هر امتیازی که در نبرد بگیری، یک سکه می‌شود.";
// The count of three daily tasks is also given in the start page's tips; change both together.
inline constexpr const char* tasks = "هر روز سه وظیفهٔ تازه با جایزهٔ سکه داری.";
inline constexpr const char* dailyMission = "در مأموریت روزانه بطری بزن و سکه جمع کن.";
}  // namespace texts::shop_window

namespace texts::credits_window {
inline constexpr const char* title = "دربارهٔ ما";
inline constexpr const char* game = "تولوارین";
// The line break sets the credit for the typeface below that for the makers.
inline constexpr const char* makers =
    "طراحی، برنامه‌نویسی، تصویر و صدا: گروه تولوارین\nقلم: وزیرمتن";
inline constexpr const char* follow = "ما را دنبال کن";
inline constexpr const char* insta = "اینستاگرام";
inline constexpr const char* telegram = "تلگرام";
inline constexpr const char* rubica = "روبیکا";
inline constexpr const char* bale = "بله";
inline constexpr const char* eita = "ایتا";
inline constexpr const char* rate = "به بازی امتیاز بده";
}  // namespace texts::credits_window
