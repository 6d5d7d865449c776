#pragma once

#include "engine/scene/component.h"
#include "foundation/gyro/gyro_data.h"

class Gyroscope;

/// Adds up the phone's turning about its z axis into a heading, and publishes it.
class GyroController : public Component {
public:
    GyroData* gyroData = nullptr;
    float smoothing = 0.1f;  // the share of the remaining difference that is left over each frame
    bool invertYaw = false;  // on: turning to the right raises the heading

    /// Calls the way the phone points now 0.
    void ResetReference();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    float yawAccumulatedDeg = 0;
    float smoothedYawDeg = 0;
    Gyroscope* gyroscopeDevice = nullptr;
};
