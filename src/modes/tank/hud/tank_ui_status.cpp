/*
 * Copies the guns' heat and the tank's health from the match to the HUD at the end of each frame.
 * Colours, fills and labels follow the current values, while the panel's swelling starts only when
 * the overheated state flips. OnWake keeps the scale that the swelling is measured from, and
 * OnDisable puts it back.
 */
#include "modes/tank/hud/tank_ui_status.h"

#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_health.h"

namespace Tulvarin::TankMode {

namespace {

/// Only when it differs, so that a steady value costs the label nothing.
void SetText(Label& label, std::string_view text) {
    if (label.text != text) label.text = text;
}

}  // namespace

void TankUIStatus::Show(bool on) {
    if (canvas) canvas->SetEnabled(on);
}

void TankUIStatus::OnWake() {
    // Read before any tween touches the panel, so that repeated alarms multiply the same scale and
    // do not build on each other.
    heatRestScale = heatPanel ? heatPanel->GetNode().LocalScale() : Vec3{1};
    hasHeatRestScale = true;
}

void TankUIStatus::OnLateFrame() {
    if (!game) return;
    if (const TankWeaponController* weapons = game->weapons.Get()) {
        const bool isOverheated = weapons->Overheated();
        // Called on every frame, it would restart the tween before it got anywhere.
        if (isOverheated != wasOverheated) FollowOverheat(isOverheated);
        ShowHeat(weapons->Heat(), isOverheated);
    }
    if (escapesLabel) escapesLabel->GetNode().SetActive(false);
    if (const TankHealth* health = game->health.Get()) ShowHealth(health->Current(), health->Maximum());
}

void TankUIStatus::OnDisable() {
    heatScaleTween.Stop();
    // Before the wake the stored scale is only the default 1, which would overwrite the panel's
    // own.
    if (!hasHeatRestScale) return;
    if (heatPanel) heatPanel->GetNode().SetLocalScale(heatRestScale);
    if (heatIcon) heatIcon->color = colors::white;
    // If the guns are still overheated when the gauge is enabled again, the next late frame sees a
    // change and swells the panel anew.
    wasOverheated = false;
}

void TankUIStatus::FollowOverheat(bool isOverheated) {
    wasOverheated = isOverheated;
    heatScaleTween.Stop();
    if (heatPanel) {
        const Vec3 scale = heatRestScale * (isOverheated ? alarmScale : 1);
        heatScaleTween =
            TweenScale(heatPanel->GetNode(), {.to = scale, .timing{.duration = alarmDuration, .ease = Ease::OutBack}});
    }
    if (heatIcon) heatIcon->color = isOverheated ? alarmIconTint : colors::white;
}

void TankUIStatus::ShowHeat(float value, bool isOverheated) const {
    if (heat) heat->SetValueWithoutNotify(Clamp01(value));
    if (heatFill) heatFill->color = HeatColor(value, isOverheated);
    if (heatLabel) SetText(*heatLabel, isOverheated ? overheatedText : heatText);
}

Color TankUIStatus::HeatColor(float value, bool isOverheated) const {
    constexpr float warm = 0.5f;
    if (isOverheated) return overheated;
    // The halves are equally long, so both divide by `warm`: 0.25 lies midway from normal to warm,
    // 0.75 midway from warm to overheated.
    if (value <= warm) return Lerp(normalHeat, warmHeat, value / warm);
    return Lerp(warmHeat, overheated, (value - warm) / warm);
}

void TankUIStatus::ShowHealth(float current, float maximum) const {
    const float share = maximum > 0 ? Clamp01(current / maximum) : 0;
    if (healthFill) {
        healthFill->fillAmount = share;
        // Red stays full while the rest fades: 25 of 100 gives {1, 0.25, 0.25}.
        healthFill->color = {1, share, share, 1};
    }
    // Rounded up, so that 0.4 left reads 1 and not 0.
    if (healthLabel) SetText(*healthLabel, std::to_string(CeilToInt(current)));
}

}  // namespace Tulvarin::TankMode
