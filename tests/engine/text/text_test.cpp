/*
 * Checks the text layout, mostly through the characters it shows from left to right, and the
 * conversion of dates to the Persian calendar. The shown string is in visual order, so Persian
 * words come out with their letters reversed while numbers and Latin text keep their direction.
 * Tests that care about width first measure a text in the roomy area and then lay it out in a
 * fraction of that, so they depend little on the font.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/persian_calendar.h"
#include "engine/text/text_layout.h"

namespace {

constexpr Vec2 roomy{2000, 1000};

std::string Shown(std::string_view text, TextOrder order = TextOrder::Plain) {
    return LayOutText(text, {.order = order}, roomy).shown;
}

TEST(Text, EachOrderShowsItsCharactersFromLeftToRight) {
    using enum TextOrder;
    // GroupsReversed swaps the runs of digits but keeps each run, so 10/3 becomes 3/10;
    // CharactersReversed turns the whole string, so 005.21 becomes 12٫500. A point between digits
    // is shown as the Persian decimal separator.
    const struct {
        const char* text;
        TextOrder order;
        const char* shown;
    } cases[] = {
        {"سلام", Plain, "مالس"},
        {"سکه 250", Plain, "250 هکس"},
        {"<color=red>20</color> و <color=orange>2</color>", Plain, "2 و 20"},
        {"3X", Plain, "3X"},
        {"x5", Plain, "x5"},
        {"+1", Plain, "+1"},
        {"-12", Plain, "-12"},
        {"09:03:05", Plain, "09:03:05"},
        {"تا +1 و 3X", Plain, "3X و +1 ات"},
        {"1405 - 1380", Plain, "1380 - 1405"},
        {"09:03:05", GroupsReversed, "05:03:09"},
        {"10/3", GroupsReversed, "3/10"},
        {"000.3", CharactersReversed, "3٫000"},
        {"005.21", CharactersReversed, "12٫500"},
        {"12.000", Plain, "12٫000"},
        {"زمان 2.25 شد.", Plain, ".دش 2٫25 نامز"},
        {"1.5X", Plain, "1٫5X"},
        {"12.5", GroupsReversed, "5٫12"},
    };
    for (const auto& [text, order, shown] : cases) EXPECT_EQ(Shown(text, order), shown) << text;
    EXPECT_EQ(LayOutText("12.5", {}, roomy).missingGlyphs, 0);
}

TEST(Text, LettersJoinAcrossAColourTagButNotAcrossAHalfSpace) {
    // The first letter read stands furthest right, so it is the last glyph from the left.
    const auto firstLetter = [](std::string_view text) { return LayOutText(text, {}, roomy).glyphs.back(); };
    EXPECT_NE(firstLetter("بب").id, firstLetter("ب").id);
    EXPECT_EQ(firstLetter("ب\u200cب").id, firstLetter("ب").id);

    const TextLayout tagged = LayOutText("<color=#ff0000>ب</color>ب", {}, roomy);
    ASSERT_EQ(tagged.glyphs.size(), 2u);
    // The shape comes from the joined pair although a tag ends between the letters; the colour
    // stops at the tag.
    EXPECT_EQ(tagged.glyphs[1].id, firstLetter("بب").id);
    EXPECT_EQ(tagged.glyphs[1].color, Rgb(0xff0000));
    EXPECT_EQ(tagged.glyphs[0].color, std::nullopt);
}

TEST(Text, WrapsInReadingOrderAndOnlyAtSpaces) {
    const float twoWords = LayOutText("یک دو", {}, roomy).size.x;
    // The width holds two words and no third. The two spaces at the break must leave none at the
    // start of the next line.
    const TextLayout wrapped = LayOutText("یک دو  سه\nنه", {.wrap = true}, {twoWords + 1, 1000});
    EXPECT_EQ(wrapped.shown, "ود کی\nهس\nهن");
    EXPECT_FALSE(wrapped.overflows);

    // A half-space is no place to break, so the word stays whole and overflows.
    const TextLayout unbroken = LayOutText("تک\u200cتیرانداز", {.wrap = true}, {twoWords, 1000});
    EXPECT_THAT(unbroken.shown, testing::Not(testing::HasSubstr("\n")));
    EXPECT_TRUE(unbroken.overflows);
}

TEST(Text, ShrinksToFitButNotBelowItsMinimum) {
    const TextStyle style{.size = 80, .minSize = 34};
    const float fullWidth = LayOutText("مأموریت روزانه", style, roomy).size.x;

    const TextLayout shrunk = LayOutText("مأموریت روزانه", style, {fullWidth * 0.75f, 200});
    // Three quarters of the width asks for about 80 × 0.75 = 60; the tolerance accepts 56 to 60.
    EXPECT_NEAR(shrunk.fontSize, 58, 2);
    EXPECT_FALSE(shrunk.overflows);

    // A quarter of the width would need a size of about 20, so the text stops at 34 and spills
    // over.
    const TextLayout cramped = LayOutText("مأموریت روزانه", style, {fullWidth / 4, 200});
    EXPECT_EQ(cramped.fontSize, 34);
    EXPECT_TRUE(cramped.overflows);
}

TEST(Text, BrokenInputIsShownOrCountedButNeverFatal) {
    EXPECT_EQ(LayOutText("ستاره 🌟", {}, roomy).missingGlyphs, 1);
    // The byte 0xff occurs in no valid UTF-8, so the replacement character stands in for it.
    EXPECT_THAT(Shown("a\xff"), testing::HasSubstr("\uFFFD"));
    EXPECT_THAT(Shown("<color=#ff"), testing::HasSubstr("color=#ff"));
    EXPECT_EQ(Shown("a</color>"), "a");
    EXPECT_EQ(Shown("a\n\nb"), "a\n\nb");
    EXPECT_EQ(Shown(""), "");
}

TEST(PersianCalendar, TheYearTurnsAtNowruz) {
    const auto dateOf = [](const char* day) { return ToPersianDate(*DateTime::Parse(day)); };
    // The year 1403 is a leap year with a 30th day in its last month, so the new year begins one
    // day later, on 21 March.
    EXPECT_EQ(dateOf("2026-12-26"), (PersianDate{1405, 10, 5}));
    EXPECT_EQ(dateOf("2025-03-20"), (PersianDate{1403, 12, 30}));
    EXPECT_EQ(dateOf("2025-03-21"), (PersianDate{1404, 1, 1}));
}

}  // namespace
