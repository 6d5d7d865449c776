#pragma once

#include "engine/tween/tween.h"
#include "foundation/gyro/gyro_data.h"
#include "foundation/save/game_level_settings_so.h"

class Label;

/// The compass: turns an arrow with the heading, and blinks a button while the player faces away from the sector that
/// enemies come from. It can also print the gyroscope's readings.
class GyroDebugUI : public Component {
public:
    bool showGUI = false;
    const GyroData* gyroData = nullptr;
    int fontSize = 22;
    const GameLevelSettingsSO* gameLevelSettings = nullptr;
    Handle<Node> buttonT;
    TweenSettings<Vec3> blinkScaleTS;  // repeated for as long as it blinks
    // The whole width of the sector, in degrees.
    float easyDifficultyDegree = 60;
    float mediumDifficultyDegree = 120;
    float hardDifficultyDegree = 180;
    float expertDifficultyDegree = 360;
    Handle<Node> gyroArrowT;
    float northRotationOffset = 0;  // degrees

    float GetDifficultyDegree() const;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void UpdateBlink();
    void StopBlink();
    void UpdateReadout();

    Tween blink;
    Vec3 normalButtonScale{1};
    Handle<Label> readout;
};
