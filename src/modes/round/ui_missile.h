#pragma once

#include "engine/input/input.h"
#include "engine/tween/shake.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/sound_setting.h"
#include "foundation/audio/vibration.h"
#include "modes/round/fortress_bindings.h"
#include "modes/round/mode_bindings.h"
#include "modes/round/side_layout.h"

class Camera;
class Label;
class PrefabsSO;

/// The missile button. The player drags from it onto the field and lets go to strike there, or comes back to cancel.
class UIMissile final : public Component, public ISided {
public:
    static inline Handle<UIMissile> Instance;

    // Who pays: the first of these that is set. With none, every press is refused.
    Handle<IZombieRun> zombie;
    Handle<IFootballMatch> football;
    Handle<ITankWeapons> tankWeapons;
    Handle<IMagazine> magazine;
    int minimumMagazineNeeded = 1;

    Handle<Label> magazineNeededText;
    Color normalMagazineNeededTextColor;
    Handle<CanvasGroup> graphicsGroup;
    Handle<UIRect> magT;  // the block that changes sides
    SideLayout magTLayout{.leftPos{-90, 160}, .rightPos{90, 160}};
    Handle<UIRect> iconT;  // optional: shaken on a refusal
    ShakeSettings errorShakeSettings;

    PrefabsSO* prefab = nullptr;
    std::string missilePrefabName = "Missile";
    Handle<Node> targetGO;       // the marker, shown and hidden
    Handle<Node> targetT;        // the marker, moved
    float targetRemainTime = 1;  // scaled seconds after a strike
    LayerMask targetLayerMask;
    Handle<Camera> targetCamera;  // the main one when unset
    float targetRayDistance = 1000;
    float cancelRadius = 100;  // screen units around the press

    const BoolSO* isVibrate = nullptr;
    SoundSetting clickErrorSound;
    HapticPattern clickErrorVibratePattern;
    SoundSetting clickStartSound;
    HapticPattern clickStartVibratePattern;
    SoundSetting clickEndSound;
    HapticPattern clickEndVibratePattern;

    /// Raised with the point of each strike.
    Event<Vec3> shootMissileFunction;

    /// What pays: the first binding that is set.
    Handle<IRoundAmmunition> Ammunition() const;
    /// What there is to pay with: magazines or shells beyond the loaded one, or coins.
    int SpareAmmo() const;
    /// The cost: half of what is spare, or football's fixed price.
    int GetMagazineNeeded() const;
    void UpdateUI();
    void SetLeftHand(bool isLeft) override { magTLayout.Apply(*magT, isLeft); }

    void ClickDownOnMissile(const PointerEvent& event);
    void DragOnMissile(const PointerEvent& event);
    void ClickUpOnMissile(const PointerEvent& event);

protected:
    void OnWake() override { Instance = this; }
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// A finger that is aiming.
    struct Press {
        int activePointerId = 0;
        Vec2 startTouchPosition;
        bool hasLeftCancelZone = false;
        bool isInCancelZone = false;  // only after it has left
        std::optional<Vec3> selectedTargetPosition;
    };

    bool IsModePlaying() const;
    bool CanAfford() const;

    bool IsAimingWith(const PointerEvent& event) const { return press && press->activePointerId == event.id; }
    bool IsNearPress(Vec2 position) const;
    std::optional<Vec3> GroundUnder(Vec2 screenPosition) const;
    void UpdateTarget(Vec2 screenPosition);
    void Strike(Vec3 target, int magazineUsed);
    void ShootMissileFunction(Vec3 target, int magazineUsed);
    void CancelTouch();

    void ShowButton(bool on) const;
    void ShowMarker(bool on) const;
    Routine HideMarkerLater();
    void PlayErrorFeedback();

    std::optional<Press> press;
    RoutineHandle markerHiding;
    Tween errorTween;
};
