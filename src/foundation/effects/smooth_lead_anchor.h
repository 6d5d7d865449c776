#pragma once

#include "engine/render/camera.h"

class RigidBody;

/// Follows a target and runs ahead of it, the further the faster it moves: a place for a camera.
/// Rates are per second, and speeds metres a second.
class SmoothLeadAnchor : public Component {
public:
    Handle<Node> target;
    Handle<RigidBody> targetRigidbody;  // when set, its velocity counts and not the target's movement
    float smoothForwardSpeed = 8;       // the rate of following while it leads
    float smoothBackSpeed = 3;          // and while it does not
    float distance = 3;                 // the longest lead
    float lookAheadTime = 0.25f;        // the lead is this many seconds of travel
    // Between these two speeds the lead turns from the target's facing to its travel; below the first there is none.
    float stopSpeedThreshold = 0.1f;
    float minSpeedForVelocityDir = 0.75f;
    float velocityFilter = 12;
    float directionSmooth = 10;
    float leadDistanceSmooth = 10;
    int historyFrames = 10;  // 2 to 60, over which the velocity is averaged
    Handle<Camera> cameraToStick;
    bool stickCameraByParenting = true;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void CorrectSettings();
    Vec3 AverageWith(Vec3 velocity);
    Vec3 DesiredDirection(float speed) const;

    std::vector<Vec3> history;
    int historyCount = 0;
    int historyHead = 0;
    Vec3 lastTargetPosition;
    Vec3 filteredVelocity;
    Vec3 direction = axis::forward;
    float lead = 0;
    Vec3 anchorPosition;
};
