/*
 * Pads each of four 32-bit draws to eight digits, keeping leading zeros.
 */
#include "engine/platform/unique_id.h"

#include <random>

#include <fmt/core.h>

std::string NewUniqueId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}
