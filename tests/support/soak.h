#pragma once

#include <string_view>

#include <fmt/core.h>
#include <gtest/gtest.h>

/// A soak test does the same thing for many seeds, one seed a test.
using WithSeed = testing::WithParamInterface<int>;

/// Gives a soak test its two forms. The short one runs with the other tests, and tools/soak.sh runs the long one.
#define INSTANTIATE_SOAK(Fixture, shortSeeds, longSeeds)                           \
    INSTANTIATE_TEST_SUITE_P(Short, Fixture, testing::Range(1, 1 + (shortSeeds))); \
    INSTANTIATE_TEST_SUITE_P(DISABLED_Long, Fixture, testing::Range(1, 1 + (longSeeds)))

/// Says how much of something a test has got through. tools/soak.sh adds the figures up.
inline void Tally(std::string_view what, double amount = 1) {
    fmt::print("tally\t{}\t{}\n", what, amount);
}
