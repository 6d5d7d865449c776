#pragma once

#include <string>
#include <string_view>

class Driver;

struct Answer {
    bool ok = true;
    std::string json;  // one line; empty for a line that holds no command
};

/// Carries out one line of a script. The commands are described in docs/driver.md.
Answer RunCommand(Driver& driver, std::string_view line);
