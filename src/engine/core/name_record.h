#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The names of what a facility has played, for those who cannot hear or feel it. It keeps nothing until started.
class NameRecord {
public:
    void Start() { started = true; }

    void Add(std::string_view name) {
        if (started) names.emplace_back(name);
    }

    /// The names since the last call, oldest first.
    std::vector<std::string> Take() { return std::exchange(names, {}); }

private:
    std::vector<std::string> names;
    bool started = false;
};
