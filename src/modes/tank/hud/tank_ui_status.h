#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "modes/tank/match/tank_parts.h"

namespace Tulvarin::TankMode {

class TankGameplayManager;

/// The machine guns' heat as a gauge that warms from yellow through orange to red, and swells with an alarm while the
/// guns are overheated; and the tank's health as a bar that pales to red, with its number.
class TankUIStatus final : public Component, public ITankStatusDisplay {
public:
    static constexpr const char* heatText = "حرارت";
    static constexpr const char* overheatedText = "داغ شده!";
    static constexpr float alarmScale = 2;         // of the panel's scale at rest
    static constexpr float alarmDuration = 0.25f;  // scaled seconds, each way
    static constexpr Color alarmIconTint{1, 0.5058824f, 0.5058824f, 1};

    Handle<TankGameplayManager> game;
    Handle<Canvas> canvas;
    Handle<Slider> heat;  // 0 to 1
    Handle<Image> heatFill;
    Handle<Image> healthFill;
    Handle<Label> heatLabel;
    Handle<Label> escapesLabel;  // kept hidden
    Handle<Label> healthLabel;
    Color normalHeat{1, 0.92156863f, 0.015686275f, 1};  // cold guns
    Color warmHeat{1, 0.5f, 0, 1};                      // at half heat
    Color overheated{1, 0, 0, 1};                       // at full heat, and while the guns cool down from it
    Handle<UIRect> heatPanel;
    Handle<Image> heatIcon;

    void Show(bool on) override;

protected:
    void OnWake() override;
    /// Whether shown or not, so that it is up to date when it shows.
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void FollowOverheat(bool isOverheated);
    void ShowHeat(float value, bool isOverheated) const;
    Color HeatColor(float value, bool isOverheated) const;
    void ShowHealth(float current, float maximum) const;

    Vec3 heatRestScale{1};
    Tween heatScaleTween;
    bool wasOverheated = false;
    bool hasHeatRestScale = false;
};

}  // namespace Tulvarin::TankMode
