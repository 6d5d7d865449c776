/*
 * Paces frames with GL fences: a submitted frame leaves one behind, and the next submit or drain
 * swaps it out, waits for it and deletes it.
 */
#include "engine/render/frame_queue.h"

#include <cstdint>
#include <utility>

#include <GLES3/gl3.h>

namespace {

void WaitFor(void* fence) {
    if (!fence) return;
    constexpr std::uint64_t secondInNanoseconds = 1'000'000'000;
    const auto sync = static_cast<GLsync>(fence);
    // A timeout just starts another wait; a signalled fence or a failed wait ends the loop, and
    // the fence is deleted either way.
    for (GLenum result = GL_TIMEOUT_EXPIRED; result == GL_TIMEOUT_EXPIRED;) {
        result = glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, secondInNanoseconds);
    }
    glDeleteSync(sync);
}

}  // namespace

FrameQueue::~FrameQueue() {
    Drain();
}

void FrameQueue::Submit() {
    // The flush hands the frame's last commands to the renderer's threads, which draw them meanwhile.
    void* const before = std::exchange(drawing, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    WaitFor(before);
}

bool FrameQueue::Drain() {
    if (!drawing) return false;
    WaitFor(std::exchange(drawing, nullptr));
    return true;
}
