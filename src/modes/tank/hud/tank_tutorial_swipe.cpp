/*
 * Poses a hand purely as a function of elapsed time: OnFrame advances the clock, PoseAt turns it
 * into a position and a lift, and ApplyPosition puts them on the rect. No phase is stored, so
 * setting the clock to zero is a full restart.
 */
#include "modes/tank/hud/tank_tutorial_swipe.h"

#include "engine/math/rotation.h"
#include "engine/scene/world.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float shortestSwipe = 0.1f;  // seconds
constexpr float shortestPhase = 0.01f;

}  // namespace

float TankTutorialSwipe::Smooth(float value) {
    const float v = Clamp01(value);
    // Flat at both ends, so neighbouring phases join without a jerk: 0.25 gives 0.156 and 0.5
    // gives 0.5.
    return v * v * (3 - 2 * v);
}

void TankTutorialSwipe::OnWake() {
    canvas = GetNode().FindInParents<Canvas>();
}

void TankTutorialSwipe::OnEnable() {
    elapsed = 0;
    ApplyPosition();
}

void TankTutorialSwipe::OnFrame() {
    // Hidden, it waits at the start, so that it begins with a press when the panel is shown.
    if (canvas && !canvas->IsEnabled()) {
        elapsed = 0;
        return;
    }
    elapsed += Time().UnscaledDelta();
    ApplyPosition();
}

float TankTutorialSwipe::HalfCycle() const {
    // These floors must match those in PoseAt, or the phases would no longer fill the half. The
    // defaults add up to 1.51 s, so right and left together take 3.02 s.
    return std::max(shortestPhase, pressDuration) + std::max(shortestSwipe, swipeDuration) +
           std::max(shortestPhase, liftDuration) + std::max(shortestPhase, returnDuration) + std::max(0.0f, endPause);
}

TankTutorialSwipe::Pose TankTutorialSwipe::PoseAt(float time) const {
    const float press = std::max(shortestPhase, pressDuration);
    const float swipe = std::max(shortestSwipe, swipeDuration);
    const float lift = std::max(shortestPhase, liftDuration);
    const float back = std::max(shortestPhase, returnDuration);
    const float half = HalfCycle();

    const float t = Repeat(time, 2 * half);
    const bool rightward = t < half;
    const Vec2 target = center + Vec2{rightward ? travel : -travel, 0};
    // Time within the current half. By default, 2.0 s falls 0.49 s into the leftward half: 0.22 s
    // of press leaves 0.27 s of swipe, which puts the hand about 17 units left of the centre.
    float e = rightward ? t : t - half;

    if (e < press) {
        const float s = Smooth(e / press);
        return {center + liftedOffset * (1 - s), 1 - s};
    }
    e -= press;
    if (e < swipe) return {center + (target - center) * Smooth(e / swipe), 0};
    e -= swipe;
    if (e < lift) {
        const float s = Smooth(e / lift);
        return {target + liftedOffset * s, s};
    }
    e -= lift;
    // During the end pause the ratio passes 1 and Smooth holds it there. The hand rests lifted at
    // the centre, exactly where the next press begins, so the loop has no jump.
    return {target + (center - target) * Smooth(e / back) + liftedOffset, 1};
}

void TankTutorialSwipe::ApplyPosition() {
    if (!hand) return;
    const Pose pose = PoseAt(elapsed);
    hand->SetAnchoredPosition(pose.position);
    Node& node = hand->GetNode();
    node.SetLocalRotation(Slerp(Euler(contactRotation), Euler(liftedRotation), pose.lift));
    node.SetLocalScale(1 + Clamp01(pose.lift) * (liftedScale - 1));
}

}  // namespace Tulvarin::TankMode
