#pragma once

#include <string>
#include <string_view>

/// Empty, or white space only.
inline bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

/// Replaces every occurrence of `placeholder`, which must not be empty.
inline std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view replacement) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), replacement);
        at += replacement.size();
    }
    return text;
}
