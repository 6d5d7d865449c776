#pragma once

enum class FontWeight { Medium, Bold, Black };

/// How a label turns its string, which is always kept in logical order, into what it shows.
enum class TextOrder {
    /// Persian reads from the right. Numbers and short tokens such as "3X", "x5" and "+1" keep their order.
    Plain,
    /// Every run of digits stands to the left of the one before it: "10/3" shows as 3/10.
    GroupsReversed,
    /// Every character stands to the left of the one before it: "000.3" shows as 3٫000.
    CharactersReversed,
};

enum class TextAlign { Right, Center, Left };

/// All that decides where the glyphs of a string go. Digits are drawn as Persian ones, and a full stop between two
/// of them as the Persian decimal separator, "٫".
struct TextStyle {
    float size = 40;    // screen units to the em
    float minSize = 0;  // above 0, a text that does not fit shrinks, but not below this
    FontWeight weight = FontWeight::Bold;
    TextAlign align = TextAlign::Center;
    TextOrder order = TextOrder::Plain;
    bool wrap = false;          // a line feed breaks the line either way
    bool steadyDigits = false;  // all digits equally wide, so that a running counter does not jitter
    float lineHeight = 1.45f;   // ems

    bool operator==(const TextStyle&) const = default;
};
