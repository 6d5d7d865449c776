/*
 * Eases the player's yaw toward the published heading in the late frame, then places the camera
 * rig from the pose just set. The starting poses are saved on the first frame, so a reset makes
 * sense only after that.
 */
#include "foundation/gyro/player_gyro_rotator.h"

#include "engine/scene/world.h"

void PlayerGyroRotator::OnFirstFrame() {
    if (!topDownCamera || !cameraHolder) {
        Log::Warning("PlayerGyroRotator: TopDownCamera or CameraHolder not assigned.");
        return SetEnabled(false);
    }
    startRotation = GetNode().Rotation();
    startRigOffset = cameraHolder->Position() - GetNode().Position();
    startRigRotation = cameraHolder->Rotation();
}

void PlayerGyroRotator::OnLateFrame() {
    if (IsDead() || !gyroData || !cameraHolder) return;
    // At 10 a second, a frame of 0.02 s closes a fifth of the gap; the clamp stops frames above
    // 0.1 s from overshooting.
    currentYaw += Clamp01(Time().Delta() * rotationSmooth) * DeltaAngle(currentYaw, gyroData->yawDegrees);

    Node& player = GetNode();
    player.SetRotation(Euler(0, currentYaw, 0));
    cameraHolder->SetPosition(player.Position() + player.Rotation() * cameraOffset);
    cameraHolder->LookAt(player.Position() + player.Forward() * lookAheadDistance);
}

void PlayerGyroRotator::ResetPlayerCameraToStart() {
    Node& player = GetNode();
    player.SetRotation(startRotation);
    // The player's position is not restored: the rig takes its first offset from where he stands
    // now.
    if (cameraHolder) cameraHolder->SetPose(player.Position() + startRigOffset, startRigRotation);
    // Easing must go on from the restored yaw, or the next frame would jump back to the old one.
    currentYaw = player.Yaw();
}
