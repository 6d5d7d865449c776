#pragma once

#include "engine/scene/node.h"

/// Tells the player, without stopping play, that progress is not being saved, and keeps trying to save it. It lasts
/// for the whole run.
class SaveNotice final : public Component {
public:
    Handle<Node> notice;     // shown while the saves fail
    float retrySeconds = 5;  // of real time, so that a paused game keeps trying too

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    static inline Handle<SaveNotice> instance;

    double nextRetry = 0;
};
