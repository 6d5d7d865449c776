#pragma once

/// Lets the processor go on to the next frame while the renderer is still drawing this one, as a phone's GPU does,
/// with at most one frame drawn behind: handing over a frame waits until the pixels of the frame before it are done.
class FrameQueue {
public:
    FrameQueue() = default;
    ~FrameQueue();
    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;

    /// Sends on what this frame has drawn, then waits for the frame before it.
    void Submit();
    /// Waits until every frame handed over is drawn. True if one was still being drawn.
    bool Drain();

private:
    void* drawing = nullptr;  // the fence after the last frame handed over
};
