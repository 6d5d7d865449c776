#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The words of a script line, taken from the front. Quotes keep spaces, and `#` starts a comment.
/// Whatever is malformed, missing or left over throws `std::runtime_error`.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return next == words.size(); }
    std::string Text(std::string_view what);
    /// All that are left, joined by spaces: a name need not be quoted when it ends the line.
    std::string Rest(std::string_view what);
    /// The index of the word among the choices.
    int Choice(const std::vector<std::string>& choices);
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    double Number(std::string_view what, double lowest = -1e6, double highest = 1e6);
    void End() const;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};
