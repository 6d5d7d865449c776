/*
 * Runs a marker that tracks a target on the screen while its image fills over a given time.
 * `Initialize` starts a use and returns a `ShotWarning` stamped with that use's number; from then
 * on the late frame moves and scales the marker while the fill routine runs beside it. `Hide`,
 * called from outside or at the end of a fill, gives the marker back. The fill runs on scaled time
 * and the movement on unscaled time, so a frozen round holds the fill but not the marker.
 */
#include "modes/round/ui_indicator_enemy_shoot.h"

#include "engine/math/smooth_damp.h"
#include "engine/scene/world.h"
#include "foundation/prefabs/self_release.h"
#include "modes/round/ui_indicator.h"

ShotWarning::ShotWarning(UIIndicatorEnemyShoot& marker, int use) : marker(marker), use(use) {}

bool ShotWarning::IsShowing() const {
    return HoldsMarker() && marker->fillRoutine.IsRunning();
}

void ShotWarning::Hide() const {
    if (HoldsMarker()) marker->Hide();
}

// A marker started twice has `uses` at 2, so a warning from the first start, which holds 1, no
// longer matches and cannot hide the second.
bool ShotWarning::HoldsMarker() const {
    return marker && marker->uses == use && !marker->isHidden;
}

ShotWarning UIIndicatorEnemyShoot::Initialize(float time, Handle<Node> followed, Vec2 screenOffset, PrefabsSO* registry,
                                              std::string templateName) {
    target = followed;
    offset = screenOffset;
    prefab = registry;
    prefabName = std::move(templateName);
    isHidden = isFinished = false;
    smoothVelocity = {};
    scaleVelocity = {};
    GetNode().SetLocalScale(normalScale);
    if (fillImage) fillImage->SetEnabled(true);
    SetFill(0);

    // An earlier fill has to end first, or two routines would write the same image and the older
    // one could hide the marker too early.
    fillRoutine.Stop();
    // Jumps straight to the goal, so a reused marker does not glide in from its last place.
    UpdatePosition(true);
    fillRoutine = StartRoutine(FillOverTime(time));
    return {*this, ++uses};
}

void UIIndicatorEnemyShoot::Hide() {
    // The flag lets one call through for each use, so the marker is not released twice.
    if (std::exchange(isHidden, true)) return;
    fillRoutine.Stop();
    ReleaseOrDestroy(GetNode(), prefab, prefabName);
}

void UIIndicatorEnemyShoot::OnWake() {
    rectT = RectOf(GetNode());
    normalScale = GetNode().LocalScale();
}

void UIIndicatorEnemyShoot::OnLateFrame() {
    UpdatePosition(false);
    UpdateScale();
}

void UIIndicatorEnemyShoot::OnDisable() {
    fillRoutine.Stop();
    GetNode().SetLocalScale(normalScale);
    scaleVelocity = {};
}

Routine UIIndicatorEnemyShoot::FillOverTime(float time) {
    float elapsed = 0;
    // A `time` of 2 with frames of 0.1 seconds adds 0.05 a frame. At zero or less the loop is
    // skipped, which also avoids the division, and the marker is full at once.
    while (elapsed < time) {
        elapsed += Time().Delta();
        SetFill(elapsed / time);
        co_await NextFrame();
    }
    SetFill(1);
    isFinished = true;
    if (hideWhenFull) Hide();
}

void UIIndicatorEnemyShoot::SetFill(float value) const {
    if (fillImage) fillImage->fillAmount = Clamp01(value);
}

void UIIndicatorEnemyShoot::UpdatePosition(bool immediately) {
    if (!target || !UIIndicator::Instance) return;
    const UIIndicator& area = *UIIndicator::Instance;
    const Vec2 goal = area.GetTrackedPosition(*rectT, target->Position(), offset, edgeOffset);
    if (immediately || smoothTime <= 0) {
        rectT->SetAnchoredPosition(goal);
        smoothVelocity = {};
        return;
    }

    const Vec2 free = SmoothDamp(rectT->AnchoredPosition(), goal, smoothVelocity, smoothTime, Time().UnscaledDelta());
    const Vec2 held = area.ClampTrackedPosition(*rectT, free, edgeOffset);
    // Speed into the edge is dropped on the held axis alone, so the marker still slides along that
    // edge and leaves it without delay.
    if (held.x != free.x) smoothVelocity.x = 0;
    if (held.y != free.y) smoothVelocity.y = 0;
    rectT->SetAnchoredPosition(held);
}

void UIIndicatorEnemyShoot::UpdateScale() {
    if (!target || !UIIndicator::Instance) return;
    const bool inView = UIIndicator::Instance->IsWorldPositionOnScreen(target->Position());
    // A negative multiplier counts as 0, which shrinks the marker away instead of mirroring it.
    const Vec3 goal = normalScale * (inView ? 1 : std::max(outsideMultiplySize, 0.0f));
    Node& marker = GetNode();
    if (smoothTime > 0) {
        marker.SetLocalScale(SmoothDamp(marker.LocalScale(), goal, scaleVelocity, smoothTime, Time().UnscaledDelta()));
    } else {
        marker.SetLocalScale(goal);
        scaleVelocity = {};
    }
}
