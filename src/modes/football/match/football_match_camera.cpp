/*
 * Keeps the camera behind the line of aim, following the ball's owner or the ball itself according
 * to the phase. BeginPossessionCamera sets the base yaw and, for a received pass, starts a timer;
 * MoveMatchCamera turns that timer into a gradual shift of focus and of follow speed. All the
 * state lives in the match, so a possession must begin before its first camera step.
 */
#include "modes/football/match/football_match_camera.h"

#include "engine/math/rotation.h"
#include "foundation/gyro/gyro_controller.h"
#include "modes/football/match/football_gameplay_manager.h"

void FootballMatchCamera::BeginPossessionCamera(bool received, Vec3 direction) {
    // A direction shorter than 0.1 gives no usable yaw and counts as 0. Otherwise the yaw wraps
    // into one turn, so −90 becomes 270.
    m.baseYaw = SqrLength(direction) <= 0.01f ? 0 : Repeat(YawOf(direction), 360);
    m.receiveCameraActive = received;
    if (received) {
        m.receiveCameraStarted = m.Now();
        m.receiveFocusFrom = m.receiveFrom;
    }
}

float FootballMatchCamera::ReceiveCameraProgress() const {
    // With no reception to blend, the progress reads as finished, which gives the owner's place
    // and the normal smoothing at once.
    if (!m.receiveCameraActive) return 1;
    return Clamp01((m.Now() - m.receiveCameraStarted) / m.receiveCameraDuration);
}

void FootballMatchCamera::MoveMatchCamera(float dt) {
    if (!m.matchCamera) return;
    const float s = SmoothStep(0, 1, ReceiveCameraProgress());
    // Without an owner or a ball the focus stays on the camera's own position.
    Vec3 focus = m.matchCamera->Position();
    switch (m.phase) {
        case FootballPhase::Possession:
        case FootballPhase::Windup:
        case FootballPhase::Briefing:
            if (m.owner) {
                focus = m.owner->GetNode().Position();
                if (s < 1) focus = Lerp(m.receiveFocusFrom, focus, s);
            }
            break;
        case FootballPhase::Flight:
        case FootballPhase::Restart:
        case FootballPhase::Finished:
            if (m.ball) focus = m.ball->Position();
            break;
    }
    const float zoom = m.phase == FootballPhase::Flight ? m.flightZoom : 1;
    m.cameraZoom += (zoom - m.cameraZoom) * SmoothingShare(m.cameraZoomSmoothing, dt);
    const Vec3 offset = LookRotation(m.targetDirection) * m.cameraOffset * m.cameraZoom;
    const float follow = m.receiveCameraSmoothing + s * (m.cameraSmoothing - m.receiveCameraSmoothing);
    Node& camera = *m.matchCamera;
    const Vec3 position = Lerp(camera.Position(), focus + offset, SmoothingShare(follow, dt));
    // The view runs from the ideal place, focus + offset, to a point lookAhead in front of the
    // focus; the focus cancels out of the difference.
    const Quat look = LookRotation(m.targetDirection * m.lookAhead - offset);
    camera.SetPose(position, Slerp(camera.Rotation(), look, SmoothingShare(m.cameraRotationSmoothing, dt)));
}

void FootballMatchCamera::ResetCamera() {
    if (m.gyro) m.gyro->ResetReference();
    m.keyboardYaw = 0;
}
