/*
 * Turns UTF-8 text with colour tags into characters and a parallel list of colours, with marks
 * that steer the Unicode bidirectional algorithm. `Decode` goes first and strips the tags, so that
 * `ReadMarkup` sees the true neighbours of a character even where a tag stood between them. It
 * then copies the characters one by one and decides on marks from one neighbour on each side. Both
 * lists grow together and must keep the same length.
 */
#include "engine/text/markup.h"

#include <charconv>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace {

constexpr char32_t leftToRightMark = 0x200E;
constexpr char32_t rightToLeftMark = 0x200F;
constexpr char32_t decimalSeparator = 0x066B;  // a full stop between Persian digits reads as a zero

std::optional<Color> ParseColor(std::string_view value) {
    if (value == "red") return Rgb(0xff4545);  // pure red is hard to read on a dark ground
    if (value == "orange") return Rgb(0xffa500);
    if (!value.starts_with('#')) return std::nullopt;

    const std::string_view digits = value.substr(1);
    std::uint32_t hex = 0;
    // The digits must run to the end, so "#12g" is refused; the length checks below refuse an
    // empty or overlong number.
    if (std::from_chars(digits.begin(), digits.end(), hex, 16).ptr != digits.end()) return std::nullopt;
    if (digits.size() == 6) return Rgb(hex);
    // "#ffd23e80" splits into the colour ffd23e and an alpha of 0x80, which is 128 / 255 or about
    // 0.5.
    if (digits.size() == 8) return Rgb(hex >> 8, static_cast<float>(hex & 0xff) / 255);
    return std::nullopt;
}

/// Takes a tag such as `<color=#ffd23e>` off the front of the text.
std::optional<Color> TakeColorTag(std::string_view& text) {
    constexpr std::string_view opening = "<color=";
    const std::size_t end = text.starts_with(opening) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return std::nullopt;

    const std::optional<Color> color = ParseColor(text.substr(opening.size(), end - opening.size()));
    // A tag whose colour cannot be parsed stays in the text, and `Decode` then reads it as plain
    // characters.
    if (color) text.remove_prefix(end + 1);
    return color;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t used = 0;
    UChar32 character = 0;
    // This takes at least one byte, which lets the loop in `Decode` end, but it needs a text that
    // is not empty.
    U8_NEXT_OR_FFFD(bytes, used, text.size(), character);
    text.remove_prefix(used);
    return character;
}

MarkedText Decode(std::string_view text) {
    constexpr std::string_view closing = "</color>";
    MarkedText decoded;
    std::vector<Color> open;
    while (!text.empty()) {
        if (const std::optional<Color> color = TakeColorTag(text)) {
            open.push_back(*color);
        } else if (text.starts_with(closing)) {
            text.remove_prefix(closing.size());
            // The colour around the closed tag applies again; a closing tag with none open is
            // dropped.
            if (!open.empty()) open.pop_back();
        } else if (const char32_t character = TakeCharacter(text); character != '\r') {
            decoded.characters += character == '\t' ? U' ' : character;
            decoded.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
        }
    }
    return decoded;
}

bool IsDigit(char32_t character) {
    return u_isdigit(static_cast<UChar32>(character));
}

bool IsBlank(char32_t character) {
    return character == ' ' || character == '\n';
}

bool IsLatinLetter(char32_t character) {
    return character < 0x80 && u_isalpha(static_cast<UChar32>(character));
}

bool IsDecimalPoint(char32_t before, char32_t character, char32_t after) {
    return character == '.' && IsDigit(before) && IsDigit(after);
}

/// Left alone, the sign of "+1" would go to the right of its number.
bool StartsSignedNumber(char32_t before, char32_t character, char32_t after) {
    const bool isSign = character == '+' || character == '-' || character == U'×';
    // The test of `before` leaves the minus in "5-3" alone.
    return isSign && IsDigit(after) && (IsBlank(before) || before == '(');
}

}  // namespace

MarkedText ReadMarkup(std::string_view text, TextOrder order) {
    const MarkedText plain = Decode(text);
    MarkedText marked;
    const auto append = [&](char32_t character, std::optional<Color> color = {}) {
        marked.characters += character;
        marked.colors.push_back(color);
    };

    for (std::size_t i = 0; i < plain.characters.size(); ++i) {
        const char32_t before = i > 0 ? plain.characters[i - 1] : U' ';
        const char32_t character = plain.characters[i];
        const char32_t after = plain.characters[i + 1];  // a string ends in a null
        const bool reversed = order == TextOrder::CharactersReversed;

        if (!reversed && StartsSignedNumber(before, character, after)) append(leftToRightMark);
        const bool isDecimalPoint = IsDecimalPoint(before, character, after);
        append(isDecimalPoint ? decimalSeparator : character, plain.colors[i]);

        // Where each group stands apart, the separator is a group of its own.
        const bool endsNumber = IsDigit(character) && !IsDigit(after) && !IsLatinLetter(after);
        // In any order but the two reversed ones, only a number before a blank gets a mark, which
        // keeps it from running on into Latin text after the blank.
        const bool groupsStandApart = order == TextOrder::GroupsReversed;
        const bool endsGroup =
            (endsNumber && (groupsStandApart || IsBlank(after))) || (isDecimalPoint && groupsStandApart);
        const bool endsCharacter = IsDigit(character) || IsLatinLetter(character) || isDecimalPoint;
        // With groups reversed, "3.14" gets a mark after the 3, after the separator and after the
        // 14, so the 14 shows on the left. With characters reversed, a mark follows each digit, so
        // "12" shows as "21".
        if (reversed ? endsCharacter : endsGroup) append(rightToLeftMark);
    }
    return marked;
}

bool IsDirectionMark(char32_t character) {
    return character == leftToRightMark || character == rightToLeftMark;
}

void AppendUtf8(std::string& text, char32_t character) {
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}
