/*
 * Splits a line into words once, in the constructor, then hands them out through `next`, which
 * only moves forward. Rest, Choice and Number take their first word through Text, so a missing one
 * fails with the same message. A word that Choice or Number rejects has already been taken.
 */
#include "drive/words.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

Words::Words(std::string_view line) {
    constexpr std::string_view blanks = " \t\r";
    for (auto at = line.find_first_not_of(blanks); at < line.size() && line[at] != '#';) {
        const bool quoted = line[at] == '"' || line[at] == '\'';
        // An unquoted word may run to the end of the line, so npos becomes the size; for a quoted
        // one npos stays and means the quote never closed. In `go "a b"#x` the words are `go` and
        // `a b`.
        const auto end = quoted ? line.find(line[at], at + 1) : std::min(line.find_first_of(" \t\r#", at), line.size());
        if (end == std::string_view::npos) throw std::runtime_error("A quote is not closed.");
        words.emplace_back(line.substr(at + quoted, end - at - quoted));
        at = line.find_first_not_of(blanks, end + quoted);
    }
}

std::string Words::Text(std::string_view what) {
    if (IsEmpty()) throw std::runtime_error(fmt::format("Expected {}.", what));
    return words[next++];
}

std::string Words::Rest(std::string_view what) {
    std::string rest = Text(what);
    while (!IsEmpty()) rest += ' ' + words[next++];
    return rest;
}

int Words::Choice(const std::vector<std::string>& choices) {
    const std::string expected = fmt::format("one of {}", fmt::join(choices, ", "));
    const std::string word = Text(expected);
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) throw std::runtime_error(fmt::format("Expected {}, not \"{}\".", expected, word));
    return static_cast<int>(found - choices.begin());
}

bool Words::Accept(std::string_view word) {
    if (IsEmpty() || words[next] != word) return false;
    ++next;
    return true;
}

double Words::Number(std::string_view what, double lowest, double highest) {
    const std::string word = Text(what);
    const char* const last = word.data() + word.size();
    double number = 0;
    // from_chars takes a minus sign but no plus, so a leading plus is stepped over.
    const auto [end, error] = std::from_chars(word.data() + word.starts_with('+'), last, number);
    // The range test is negated so that NaN, which from_chars can read, fails it too.
    if (error != std::errc{} || end != last || !(number >= lowest && number <= highest)) {
        throw std::runtime_error(fmt::format("Expected {} from {} to {}, not \"{}\".", what, lowest, highest, word));
    }
    return number;
}

void Words::End() const {
    if (!IsEmpty()) throw std::runtime_error(fmt::format("Unexpected \"{}\".", words[next]));
}
