/*
 * Integrates the gyroscope's z rate into a raw heading each frame, eases a second heading toward
 * it, and writes that one with the rates into the shared `GyroData`. Frames do nothing until the
 * first-frame hook has found a gyroscope and switched it on.
 */
#include "foundation/gyro/gyro_controller.h"

#include "engine/platform/gyroscope.h"
#include "engine/scene/world.h"

void GyroController::ResetReference() {
    yawAccumulatedDeg = 0;
    smoothedYawDeg = 0;
    if (gyroData) gyroData->yawDegrees = 0;
}

void GyroController::OnFirstFrame() {
    if (!Service<Gyroscope>().IsPresent()) return Log::Warning("No gyroscope detected on this device!");
    gyroscopeDevice = &Service<Gyroscope>();
    gyroscopeDevice->SetEnabled(true);
}

void GyroController::OnFrame() {
    if (!gyroData || !gyroscopeDevice || !gyroscopeDevice->IsEnabled()) return;
    const Vec3 rate = gyroscopeDevice->RotationRate();
    yawAccumulatedDeg += Time().Delta() * (invertYaw ? -rate.z : rate.z) * radToDeg;
    // With `smoothing` at 0.1 a frame closes nine tenths of the gap: from 0 toward 10 it reaches
    // 9.
    smoothedYawDeg += Clamp01(1 - smoothing) * DeltaAngle(smoothedYawDeg, yawAccumulatedDeg);
    *gyroData = {smoothedYawDeg, rate};
}

void GyroController::OnDisable() {
    if (gyroscopeDevice) gyroscopeDevice->SetEnabled(false);
}
