/*
 * Turns a drag from a button into a paid missile strike. `press` holds the one finger that is
 * aiming, and each of its moves looks for the ground under it and updates the marker and the
 * button. Letting go takes the payment first, and the missile is launched only if that succeeds.
 * The price label follows the payer's change event or, for a payer that is polled, is refreshed in
 * the late frame.
 */
#include "modes/round/ui_missile.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/shared/missile.h"

namespace {

constexpr Color unaffordableColor{1, 0, 0};

}  // namespace

void UIMissile::OnEnable() {
    if (const Handle<IRoundAmmunition> ammunition = Ammunition()) {
        ammunition->AmmunitionChanged.Subscribe(*this, &UIMissile::UpdateUI);
    }
}

void UIMissile::OnFirstFrame() {
    UpdateUI();
    ShowMarker(false);
}

void UIMissile::OnLateFrame() {
    const Handle<IRoundAmmunition> ammunition = Ammunition();
    if (!ammunition || !ammunition->IsPolled()) return;
    // Once the press is dropped, later moves and the release of that finger no longer match and
    // are ignored.
    if (press && !IsModePlaying()) CancelTouch();
    UpdateUI();
}

void UIMissile::OnDisable() {
    // The payer is looked up again here, so the bindings must stay as they are while the component
    // is enabled, or the wrong one is unsubscribed.
    if (const Handle<IRoundAmmunition> ammunition = Ammunition()) ammunition->AmmunitionChanged.Unsubscribe(*this);
    CancelTouch();
}

// The mode that pays

Handle<IRoundAmmunition> UIMissile::Ammunition() const {
    if (zombie) return zombie;
    if (football) return football;
    if (tankWeapons) return tankWeapons;
    return magazine;
}

int UIMissile::SpareAmmo() const {
    const Handle<IRoundAmmunition> ammunition = Ammunition();
    return ammunition ? ammunition->Spare() : 0;
}

int UIMissile::GetMagazineNeeded() const {
    const Handle<IRoundAmmunition> ammunition = Ammunition();
    // Without a payer the cost is still at least 1 against a spare count of 0, so `CanAfford`
    // refuses.
    return ammunition ? ammunition->MissileCost(minimumMagazineNeeded) : std::max(1, minimumMagazineNeeded);
}

bool UIMissile::CanAfford() const {
    const int cost = GetMagazineNeeded();
    // A cost below 1 counts as unaffordable, so there is no strike for nothing.
    return cost >= 1 && SpareAmmo() >= cost;
}

bool UIMissile::IsModePlaying() const {
    const Handle<IRoundAmmunition> ammunition = Ammunition();
    // With nothing to pay, a press is refused aloud rather than ignored.
    return !ammunition || ammunition->CanStrike();
}

// Aiming

void UIMissile::ClickDownOnMissile(const PointerEvent& event) {
    // A second finger is ignored while the first one aims.
    if (press || !IsModePlaying()) return;
    if (!CanAfford()) return PlayErrorFeedback();

    // The marker of the last strike may still be waiting to be hidden, and that routine would hide
    // the new aim as well.
    markerHiding.Stop();
    // This has to come before `UpdateTarget`, which reads and writes the press.
    press = Press{event.id, event.position};
    ShowButton(false);
    clickStartSound.Play(*this);
    Vibrate(isVibrate, clickStartVibratePattern);
    UpdateTarget(event.position);
}

void UIMissile::DragOnMissile(const PointerEvent& event) {
    if (!IsAimingWith(event)) return;
    // The zone cancels only after the finger has been outside it. With a radius of 100, a first
    // move of 60 still aims; going out to 150 and back to 60 drops the target and shows the button
    // again.
    const bool inside = IsNearPress(event.position);
    if (!inside) press->hasLeftCancelZone = true;
    press->isInCancelZone = inside && press->hasLeftCancelZone;
    ShowButton(press->isInCancelZone);
    UpdateTarget(event.position);
}

void UIMissile::ClickUpOnMissile(const PointerEvent& event) {
    if (!IsAimingWith(event)) return;
    // Letting go near the start never strikes, even if the finger has not left the zone.
    const bool meant = !event.canceled && !IsNearPress(event.position);
    const std::optional<Vec3> target = meant ? press->selectedTargetPosition : std::nullopt;
    // The target is copied out beforehand, because it is destroyed with the press. With the press
    // gone, `UpdateUI` may show the button again.
    press.reset();

    // Read before paying, since the cost can depend on what is spare and the strike must be given
    // the amount that was paid.
    const int cost = GetMagazineNeeded();
    const Handle<IRoundAmmunition> ammunition = Ammunition();
    if (target && ammunition && ammunition->Pay(cost)) {
        UpdateUI();
        Strike(*target, cost);
        return;
    }
    CancelTouch();
    UpdateUI();
    // Only a strike that could not be paid for is refused aloud; a cancelled aim ends silently.
    if (target) PlayErrorFeedback();
}

bool UIMissile::IsNearPress(Vec2 position) const {
    // Squares are compared, so no root is needed: a move of 60 by 80 gives 10000, which is just
    // inside a radius of 100. There must be a press.
    return SqrLength(position - press->startTouchPosition) <= cancelRadius * cancelRadius;
}

std::optional<Vec3> UIMissile::GroundUnder(Vec2 screenPosition) const {
    const Handle<Camera> camera = targetCamera ? targetCamera : Camera::Main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPosition);

    const Handle<IRoundAmmunition> ammunition = Ammunition();
    // A payer that gives a height is aimed on a level plane there, and colliders play no part.
    // Otherwise the ray has to hit something in the layer mask. Either way, nothing within
    // `targetRayDistance` means no target.
    if (const std::optional<float> height = ammunition ? ammunition->AimHeight() : std::nullopt) {
        const std::optional<float> distance = Plane::Through({0, *height, 0}, axis::up).Raycast(ray);
        if (!distance || *distance <= 0 || *distance > targetRayDistance) return std::nullopt;
        return ray.At(*distance);
    }
    const std::optional<RaycastHit> hit = Service<Physics>().Raycast(ray, targetRayDistance, targetLayerMask);
    return hit ? std::optional(hit->point) : std::nullopt;
}

void UIMissile::UpdateTarget(Vec2 screenPosition) {
    const std::optional<Vec3> target = press->isInCancelZone ? std::nullopt : GroundUnder(screenPosition);
    press->selectedTargetPosition = target;
    // Without a target the marker is hidden but keeps its last place.
    if (target) targetT->SetPosition(*target);
    ShowMarker(target.has_value());
}

void UIMissile::Strike(Vec3 target, int magazineUsed) {
    ShootMissileFunction(target, magazineUsed);
    const Handle<IRoundAmmunition> ammunition = Ammunition();
    if (ammunition && ammunition->StrikeBreaksStreak() && IShotStreak::Current) {
        IShotStreak::Current->BadShot(/*countForAccuracy=*/false);
    }
    clickEndSound.Play(*this);
    Vibrate(isVibrate, clickEndVibratePattern);
    markerHiding = StartRoutine(HideMarkerLater());
}

void UIMissile::ShootMissileFunction(Vec3 target, int magazineUsed) {
    shootMissileFunction.Raise(target);
    // The missile starts at the marker, which the last `UpdateTarget` placed on the target.
    auto& missile = prefab->GetPrefab(missilePrefabName).Create(targetT->Position()).Get<Missile>();
    const Handle<IRoundAmmunition> ammunition = Ammunition();
    const bool inCoins = ammunition && ammunition->PaysInCoins();
    // Coins do not widen the blast.
    missile.Initialize(target, inCoins ? 0 : magazineUsed, [ammunition](Vec3 point) {
        if (ammunition) ammunition->StrikeLanded(point);
    });
}

void UIMissile::CancelTouch() {
    press.reset();
    ShowButton(true);
    ShowMarker(false);
}

// What the player sees

void UIMissile::UpdateUI() {
    const Handle<IRoundAmmunition> ammunition = Ammunition();
    if (!ammunition) return;
    magazineNeededText->text = fmt::format("{}{}", ammunition->PaysInCoins() ? "" : "x", GetMagazineNeeded());
    magazineNeededText->color = CanAfford() ? normalMagazineNeededTextColor : unaffordableColor;
    // During an aim outside the cancel zone the button has to stay hidden, and a refresh must not
    // bring it back.
    if (!press || press->isInCancelZone) ShowButton(true);
}

void UIMissile::ShowButton(bool on) const {
    if (!graphicsGroup) return;
    graphicsGroup->alpha = on ? 1 : 0;
    graphicsGroup->interactable = on;
    graphicsGroup->blocksTouches = on;
}

void UIMissile::ShowMarker(bool on) const {
    if (targetGO) targetGO->SetActive(on);
}

Routine UIMissile::HideMarkerLater() {
    co_await Seconds(targetRemainTime);
    ShowMarker(false);
}

void UIMissile::PlayErrorFeedback() {
    clickErrorSound.Play(*this);
    Vibrate(isVibrate, clickErrorVibratePattern);
    // Quick repeated refusals would otherwise run several shakes on one icon.
    errorTween.Stop();
    if (iconT) errorTween = ShakeLocalPosition(iconT->GetNode(), errorShakeSettings);
}
