#pragma once

#include <string>

/// 32 random hexadecimal digits. They do not come from the world's generator, so two runs with one seed differ.
std::string NewUniqueId();
