/*
 * Drives a frame queue with single-colour frames and reads back pixels to check which frame has
 * reached the surface.
 */
#include "engine/render/frame_queue.h"

#include <GLES3/gl3.h>

#include "engine/render/render_target.h"
#include "support/drawing_test.h"

namespace {

/// A frame whose whole picture is one colour.
void DrawFrameOf(float red) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(red, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

TEST(FrameQueueTest, KeepsOneFrameInFlightAndDrainsToTheLastOnesPixels) {
    const SmallSurface small;
    FrameQueue frames;
    EXPECT_FALSE(frames.Drain());

    for (const float red : {0.0f, 0.5f, 1.0f}) {
        DrawFrameOf(red);
        frames.Submit();
    }
    // One drain finishes all three frames, so a second finds nothing; the pixels are those of the
    // last, red 1.0.
    EXPECT_TRUE(frames.Drain());
    EXPECT_FALSE(frames.Drain());
    EXPECT_EQ(ReadPixels({0, 0, 1, 1}).At(0, 0), (Pixel{255, 0, 0, 255}));

    DrawFrameOf(0);
    frames.Submit();
    EXPECT_EQ(ReadPixels({0, 0, 1, 1}).At(0, 0), (Pixel{0, 0, 0, 255}));
}

}  // namespace
