/*
 * Measures the target's velocity each frame, smoothing it with a ring-buffer average and then a
 * filter. The late update turns the result into a lead and a direction, and eases the anchor
 * toward the point that far ahead of the target. It relies on settings that the frame update has
 * corrected. Both skip frames without a target or in which no time passes.
 */
#include "foundation/effects/smooth_lead_anchor.h"

#include <numeric>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

void SmoothLeadAnchor::OnWake() {
    if (!target) return;
    // Starting from the target's place, the first frame sees no false leap.
    lastTargetPosition = anchorPosition = target->Position();
    GetNode().SetPosition(anchorPosition);
}

void SmoothLeadAnchor::OnFirstFrame() {
    if (cameraToStick && stickCameraByParenting) cameraToStick->GetNode().SetParent(&GetNode());
}

void SmoothLeadAnchor::OnFrame() {
    const float dt = Time().Delta();
    if (!target || dt <= 0) return;
    CorrectSettings();
    const Vec3 moved = target->Position() - std::exchange(lastTargetPosition, target->Position());
    const Vec3 velocity = targetRigidbody ? targetRigidbody->Velocity() : moved / dt;
    filteredVelocity = Lerp(filteredVelocity, AverageWith(velocity), SmoothingShare(velocityFilter, dt));
}

void SmoothLeadAnchor::OnLateFrame() {
    const float dt = Time().Delta();
    if (!target || dt <= 0) return;
    const float speed = Length(filteredVelocity);
    // By default, 4 m/s leads by 1 m, and from 12 m/s on the lead stays at 3 m.
    const float desiredLead = speed < stopSpeedThreshold ? 0 : std::min(distance, speed * lookAheadTime);
    lead = Lerp(lead, desiredLead, SmoothingShare(leadDistanceSmooth, dt));
    direction = Normalized(Slerp(direction, DesiredDirection(speed), SmoothingShare(directionSmooth, dt)));

    const float rate = lead > 1e-4f ? smoothForwardSpeed : smoothBackSpeed;
    anchorPosition = Lerp(anchorPosition, target->Position() + direction * lead, SmoothingShare(rate, dt));
    GetNode().SetPosition(anchorPosition);
}

void SmoothLeadAnchor::CorrectSettings() {
    for (float* setting : {&smoothForwardSpeed, &smoothBackSpeed, &distance, &lookAheadTime, &stopSpeedThreshold,
                           &velocityFilter, &directionSmooth, &leadDistanceSmooth}) {
        *setting = std::max(*setting, 0.0f);
    }
    // Keeps the two speeds in order for the blend in DesiredDirection.
    minSpeedForVelocityDir = std::max(minSpeedForVelocityDir, stopSpeedThreshold);
    historyFrames = Clamp(historyFrames, 2, 60);
}

Vec3 SmoothLeadAnchor::AverageWith(Vec3 velocity) {
    if (std::ssize(history) != historyFrames) {
        history.assign(historyFrames, {});
        historyCount = historyHead = 0;
    }
    history[historyHead] = velocity;
    historyHead = (historyHead + 1) % historyFrames;
    historyCount = std::min(historyCount + 1, historyFrames);
    // Until the buffer is full, its filled entries are the first ones; averaging only those keeps
    // the empty ones from pulling the result toward zero.
    return std::accumulate(history.begin(), history.begin() + historyCount, Vec3{}) / static_cast<float>(historyCount);
}

Vec3 SmoothLeadAnchor::DesiredDirection(float speed) const {
    // Near rest, dividing by the speed would be meaningless, so the last direction stands in.
    const Vec3 travel = speed > 1e-5f ? filteredVelocity / speed : direction;
    // By default, 0.425 m/s is halfway between facing and travel.
    return Normalized(Slerp(target->Forward(), travel, InverseLerp(stopSpeedThreshold, minSpeedForVelocityDir, speed)));
}
