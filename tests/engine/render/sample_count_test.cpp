#include "engine/render/sample_count.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(SampleCountTest, NeverGivesMoreSamplesThanAskedAndFallsBackToNone) {
    struct Case {
        int asked;
        std::vector<int> supported;
        int chosen;
    };
    const Case cases[] = {
        {2, {4}, 0},        // only a dearer count: none
        {4, {2, 4, 8}, 4},  // the count asked for
        {2, {2, 4}, 2},     // likewise, with a dearer one beside it
        {8, {4, 2}, 4},     // the largest below, whatever the order of the list
        {0, {2, 4}, 0},     // none asked
        {1, {1, 2, 4}, 0},  // one sample is none
        {4, {}, 0},         // a renderer without multisampling
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseSampleCount(c.asked, c.supported), c.chosen) << c.asked << " of " << c.supported.size();
    }
}

}  // namespace
