#include "support/world_test.h"
TEST_F(WorldTest, Runs) {
    RunFrames(1);
}
