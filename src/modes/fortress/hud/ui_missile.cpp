/*
 * Aims and fires the missile with one finger, and charges it to the ammunition or coins of the
 * mode it is bound to. A press that can be paid for hides the button and marks the ground under
 * the finger, drags move the mark, and a release away from the press pays and strikes. `press` is
 * set while a finger aims. A release near the press, or over no valid ground, costs nothing.
 */
#include "modes/fortress/hud/ui_missile.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/shared/missile.h"

namespace {

constexpr Color unaffordableColor{1, 0, 0};

template <class Mode>
Missile::ImpactCallback ImpactOn(Handle<Mode> mode) {
    // The missile may outlive the mode, so the handle is tested on impact.
    return [mode](Vec3 point) {
        if (mode) mode->MissileImpact(point);
    };
}

}  // namespace

void UIMissile::OnEnable() {
    if (Bound() == Binding::Fortress) magazine->MagazineChanged.Subscribe(*this, &UIMissile::UpdateUI);
}

void UIMissile::OnFirstFrame() {
    UpdateUI();
    ShowMarker(false);
}

void UIMissile::OnLateFrame() {
    if (Bound() != Binding::Tank) return;
    if (press && !IsModePlaying()) CancelTouch();
    UpdateUI();
}

void UIMissile::OnDisable() {
    if (magazine) magazine->MagazineChanged.Unsubscribe(*this);
    CancelTouch();
}

// The mode that pays

UIMissile::Binding UIMissile::Bound() const {
    // The order decides when several handles are set: the zombie run comes before football,
    // football before the tank, and the magazine last.
    if (zombie) return Binding::Zombie;
    if (football) return Binding::Football;
    if (tankWeapons) return Binding::Tank;
    return magazine ? Binding::Fortress : Binding::None;
}

int UIMissile::SpareAmmo() const {
    switch (Bound()) {
        case Binding::Zombie: return zombie->Reserves();
        case Binding::Football: return football->Coins();
        // The last shell is kept back. The floor of 1 makes 0 shells give 0 spares, not -1; 5
        // shells give 4.
        case Binding::Tank: return std::max(tankWeapons->Shells(), 1) - 1;
        case Binding::Fortress: return std::max(magazine->MagazineNumber(), 1) - 1;
        case Binding::None: break;
    }
    return 0;
}

int UIMissile::GetMagazineNeeded() const {
    if (Bound() == Binding::Football) return football->MissilePrice();
    // Half the spares, rounded down, but no less than the minimum or 1. With a minimum of 2, 9
    // spares make the cost 4, while 1 spare leaves it at 2, which cannot be afforded.
    return std::max({1, minimumMagazineNeeded, SpareAmmo() / 2});
}

bool UIMissile::CanAfford() const {
    const int cost = GetMagazineNeeded();
    // The first test matters for football, whose price comes from the match: a price of 0 or less
    // blocks the shot.
    return cost >= 1 && SpareAmmo() >= cost;
}

bool UIMissile::IsModePlaying() const {
    switch (Bound()) {
        case Binding::Zombie: return zombie->CanAct() && zombie->State() == IZombieRun::Phase::Street;
        case Binding::Tank: return ITankMatch::Current && ITankMatch::Current->IsPlaying();
        default: return true;
    }
}

bool UIMissile::Pay(int cost) {
    switch (Bound()) {
        case Binding::Zombie: return zombie->SpendMissile(cost);
        case Binding::Football: return football->SpendMissile();
        case Binding::Tank: return tankWeapons->TrySpendMissileShells(cost);
        case Binding::Fortress: return magazine->TrySpendMagazines(cost);
        case Binding::None: break;
    }
    return false;
}

Missile::ImpactCallback UIMissile::ImpactCallback() const {
    switch (Bound()) {
        case Binding::Zombie: return ImpactOn(zombie);
        case Binding::Football: return ImpactOn(football);
        default: return {};
    }
}

// Aiming

void UIMissile::ClickDownOnMissile(const PointerEvent& event) {
    if (press || !IsModePlaying()) return;
    if (!CanAfford()) return PlayErrorFeedback();

    // The marker of the last strike may still be waiting to go out, and its routine would hide the
    // new one.
    markerHiding.Stop();
    press = Press{event.id, event.position};
    ShowButton(false);
    clickStartSound.Play(*this);
    Vibrate(isVibrate, clickStartVibratePattern);
    UpdateTarget(event.position);
}

void UIMissile::DragOnMissile(const PointerEvent& event) {
    if (!IsAimingWith(event)) return;
    const bool inside = IsNearPress(event.position);
    // The press starts inside the cancel radius, so the zone counts once the finger has been out
    // of it. Until then small drags go on aiming, though a release there still fires nothing.
    if (!inside) press->hasLeftCancelZone = true;
    press->isInCancelZone = inside && press->hasLeftCancelZone;
    ShowButton(press->isInCancelZone);
    UpdateTarget(event.position);
}

void UIMissile::ClickUpOnMissile(const PointerEvent& event) {
    if (!IsAimingWith(event)) return;
    const bool meant = !event.canceled && !IsNearPress(event.position);
    const std::optional<Vec3> target = meant ? press->selectedTargetPosition : std::nullopt;
    // UpdateUI keeps the button hidden while `press` is set, so the press ends first, after its
    // target has been copied.
    press.reset();

    // Taken before Pay, which lowers the spares that the cost is worked out from. Strike has to
    // get the amount that was charged.
    const int cost = GetMagazineNeeded();
    if (target && Pay(cost)) {
        UpdateUI();
        Strike(*target, cost);
        return;
    }
    CancelTouch();
    UpdateUI();
    // A release that cancels, or that has no ground under it, stays silent.
    if (target) PlayErrorFeedback();
}

bool UIMissile::IsNearPress(Vec2 position) const {
    return SqrLength(position - press->startTouchPosition) <= cancelRadius * cancelRadius;
}

std::optional<Vec3> UIMissile::GroundUnder(Vec2 screenPosition) const {
    const Handle<Camera> camera = targetCamera ? targetCamera : Camera::Main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPosition);

    // The zombie street is taken as a level plane through the track, so no collider is needed.
    // Ground behind the ray or beyond its reach gives no target.
    if (Bound() == Binding::Zombie) {
        const std::optional<float> distance = Plane::Through(zombie->Track().Position(), axis::up).Raycast(ray);
        if (!distance || *distance <= 0 || *distance > targetRayDistance) return std::nullopt;
        return ray.At(*distance);
    }
    const std::optional<RaycastHit> hit = Service<Physics>().Raycast(ray, targetRayDistance, targetLayerMask);
    return hit ? std::optional(hit->point) : std::nullopt;
}

void UIMissile::UpdateTarget(Vec2 screenPosition) {
    const std::optional<Vec3> target = press->isInCancelZone ? std::nullopt : GroundUnder(screenPosition);
    press->selectedTargetPosition = target;
    if (target) targetT->SetPosition(*target);
    ShowMarker(target.has_value());
}

void UIMissile::Strike(Vec3 target, int magazineUsed) {
    ShootMissileFunction(target, magazineUsed);
    // Ends the run of kills without counting as a shot in the accuracy.
    if (Bound() != Binding::Tank && IShotStreak::Current) IShotStreak::Current->BadShot(/*countForAccuracy=*/false);
    clickEndSound.Play(*this);
    Vibrate(isVibrate, clickEndVibratePattern);
    markerHiding = StartRoutine(HideMarkerLater());
}

void UIMissile::ShootMissileFunction(Vec3 target, int magazineUsed) {
    shootMissileFunction.Raise(target);
    auto& missile = prefab->GetPrefab(missilePrefabName).Create(targetT->Position()).Get<Missile>();
    // Coins do not widen the blast.
    missile.Initialize(target, Bound() == Binding::Football ? 0 : magazineUsed, ImpactCallback());
}

void UIMissile::CancelTouch() {
    press.reset();
    ShowButton(true);
    ShowMarker(false);
}

// What the player sees

void UIMissile::UpdateUI() {
    if (Bound() == Binding::None) return;
    magazineNeededText->text = fmt::format("{}{}", Bound() == Binding::Football ? "" : "x", GetMagazineNeeded());
    magazineNeededText->color = CanAfford() ? normalMagazineNeededTextColor : unaffordableColor;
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
    errorTween.Stop();
    if (iconT) errorTween = ShakeLocalPosition(iconT->GetNode(), errorShakeSettings);
}
