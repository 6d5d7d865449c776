/*
 * Reads the shared heading each frame and drives three independent displays from it: the text
 * readout, the arrow and the blinking button. The readout is updated first, since it must also
 * hide itself when there is no gyro data. The blink is a tween that runs on its own between
 * frames, so the code only starts it on leaving the sector and stops it on return, on lost data or
 * on disabling.
 */
#include "foundation/gyro/gyro_debug_ui.h"

#include <fmt/core.h>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace {

Label& AddReadout(Node& parent, int fontSize) {
    constexpr int aboveEverything = 30000;
    constexpr Color yellow{1, 0.92156863f, 0.015686275f, 1};
    Node& canvas = AddCanvas(parent, "Gyro Readout", aboveEverything).GetNode();
    Label& label = AddLabel(canvas, "Readings", At(anchors::topLeft, {20, -20}, {500, 160}, anchors::topLeft), "",
                            {.size = static_cast<float>(fontSize), .align = TextAlign::Left}, yellow);
    label.verticalAlign = VerticalAlign::Top;
    return label;
}

}  // namespace

float GyroDebugUI::GetDifficultyDegree() const {
    switch (gameLevelSettings ? gameLevelSettings->gameDifficultyType : GameDifficultyType::Easy) {
        case GameDifficultyType::Normal: return mediumDifficultyDegree;
        case GameDifficultyType::Hard: return hardDifficultyDegree;
        case GameDifficultyType::Expert: return expertDifficultyDegree;
        default: return easyDifficultyDegree;
    }
}

void GyroDebugUI::OnWake() {
    if (buttonT) normalButtonScale = buttonT->LocalScale();
}

void GyroDebugUI::OnFrame() {
    UpdateReadout();
    if (!gyroData) return StopBlink();
    if (gyroArrowT) gyroArrowT->SetLocalRotation(Euler(0, 0, northRotationOffset + gyroData->yawDegrees));
    if (buttonT) UpdateBlink();
}

void GyroDebugUI::OnDisable() {
    StopBlink();
    if (readout) readout->SetEnabled(false);
}

void GyroDebugUI::UpdateBlink() {
    // The sector is centred on heading 0, so half its width lies on either side: at 120 degrees a
    // heading of 60 is still inside and 61 blinks. `DeltaAngle` folds full turns, so 350 counts as
    // -10.
    if (std::abs(DeltaAngle(0, gyroData->yawDegrees)) <= GetDifficultyDegree() / 2) return StopBlink();
    // Starting again each frame would hold the blink at its beginning.
    if (blink.IsRunning()) return;
    TweenSettings<Vec3> endless = blinkScaleTS;
    endless.timing.cycles = TweenTiming::endless;
    blink = TweenScale(*buttonT, endless);
}

void GyroDebugUI::StopBlink() {
    blink.Stop();
    // A stopped tween can leave the button at any size in between, so the size saved on waking is
    // put back.
    if (buttonT) buttonT->SetLocalScale(normalButtonScale);
}

void GyroDebugUI::UpdateReadout() {
    const bool shown = showGUI && gyroData;
    if (shown && !readout) readout = AddReadout(GetNode(), fontSize);
    if (readout) readout->SetEnabled(shown);
    if (!shown) return;
    const Vec3 rate = gyroData->rotationRateRadPerSec;
    readout->text = fmt::format("Yaw (deg): {:.1f}\nRate X: {:.3f}\nRate Y: {:.3f}\nRate Z: {:.3f}",
                                gyroData->yawDegrees, rate.x, rate.y, rate.z);
}
