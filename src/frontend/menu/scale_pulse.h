#pragma once

#include "engine/tween/tween.h"

/// Makes a button or badge swell and shrink while it wants the player's eye.
class ScalePulse {
public:
    /// Out to `scale` and back, for ever, whatever the time scale.
    static TweenSettings<float> Breathing(float scale);

    /// Notes the node's present scale as the one to return to. With no node the pulse does nothing.
    void Attach(Handle<Node> pulsedNode);
    /// A pulse that runs is left running.
    void SetRunning(bool on, const TweenSettings<float>& settings);
    void Stop();

private:
    Handle<Node> node;
    Vec3 restScale{1};
    Tween tween;
};
