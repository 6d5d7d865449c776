#include "modes/football/match/football_match_camera.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballMatchCamera::BeginPossessionCamera(bool received, Vec3 direction) {}
float FootballMatchCamera::ReceiveCameraProgress() const {
    return 0;
}
void FootballMatchCamera::MoveMatchCamera(float dt) {}
void FootballMatchCamera::ResetCamera() {}
