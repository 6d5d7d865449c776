#pragma once

#include "engine/scene/node.h"
#include "foundation/gyro/dead_flag.h"
#include "foundation/gyro/gyro_data.h"

class Camera;

/// Turns the player to the phone's heading for as long as he lives, and keeps the camera rig behind and above him.
class PlayerGyroRotator : public Component {
public:
    Handle<IDeadFlag> characterVariables;  // unset: he counts as alive
    const GyroData* gyroData = nullptr;
    Handle<Camera> topDownCamera;
    Handle<Node> cameraHolder;
    Vec3 cameraOffset{0, 12, -6};  // in the player's turned frame
    float lookAheadDistance = 2;
    float rotationSmooth = 10;  // shares of the remaining turn a second

    bool IsDead() const { return characterVariables && characterVariables->IsDead(); }
    /// Puts the player and the rig back as they stood on the first frame.
    void ResetPlayerCameraToStart();

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    float currentYaw = 0;
    Quat startRotation;
    Vec3 startRigOffset;
    Quat startRigRotation;
};
