#pragma once

#include <string>

#include <fmt/core.h>

/// Seconds first, for a label that reverses its groups: 5 h 3 min 9 s is "09:03:05", and shows as 05:03:09.
inline std::string CountdownText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds % 60, seconds % 3600 / 60, seconds / 3600);
}
