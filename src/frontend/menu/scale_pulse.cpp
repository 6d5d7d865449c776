/*
 * Runs a scale tween on one node and restores the noted scale when it stops.
 */
#include "frontend/menu/scale_pulse.h"

TweenSettings<float> ScalePulse::Breathing(float scale) {
    return {.to = scale,
            .timing = {.duration = 0.6f,
                       .ease = Ease::InOutSine,
                       .cycles = TweenTiming::endless,
                       .cycleMode = CycleMode::Yoyo,
                       .unscaled = true}};
}

void ScalePulse::Attach(Handle<Node> pulsedNode) {
    node = pulsedNode;
    // Attach at rest: a scale noted in mid-pulse would become the one that Stop returns to.
    if (node) restScale = node->LocalScale();
}

void ScalePulse::SetRunning(bool on, const TweenSettings<float>& settings) {
    if (!on) {
        Stop();
    } else if (node && !tween.IsRunning()) {
        tween = TweenUniformScale(*node, settings);
    }
}

void ScalePulse::Stop() {
    tween.Stop();
    // A stopped tween may leave the node part-way. The comparison spares a write when Stop is
    // called every frame.
    if (node && node->LocalScale() != restScale) node->SetLocalScale(restScale);
}
