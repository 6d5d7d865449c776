#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/text/text_style.h"

/// Characters ready for shaping, each with the colour that a tag gave it.
struct MarkedText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;
};

/// Decodes the string, takes out its colour tags, and puts in the invisible direction marks that bring about `order`.
/// A full stop between two digits becomes the Persian decimal separator. A broken byte becomes U+FFFD, and what only
/// looks like a tag stays as text.
MarkedText ReadMarkup(std::string_view text, TextOrder order);

bool IsDirectionMark(char32_t character);
void AppendUtf8(std::string& text, char32_t character);
