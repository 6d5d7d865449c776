/*
 * Moves a shell icon between its ready pose, the shot and a reload that is driven from outside.
 * BeginReload works out three poses in the space of the icon's parent: off the screen, at the
 * entry marker and ready. SetReloadProgress then places the icon between them from a fraction
 * alone, so the caller may hold it still, but BeginReload has to come first.
 */
#include "modes/tank/hud/tank_ui_bullet.h"

#include "engine/ui/canvas.h"

namespace {

float Smooth(float value) {
    return SmoothStep(0, 1, value);
}

/// The topmost canvas above a node, or none.
const Node* RootCanvas(const Node& node) {
    const Node* root = nullptr;
    for (const Node* each = &node; each; each = each->Parent()) {
        // The walk goes on to the top, so the last canvas found wins over nested ones.
        if (each->Find<Canvas>()) root = each;
    }
    return root;
}

}  // namespace

void TankUIBullet::ShowReady() {
    ResetBullet();
    if (!reloadReadyPoint) return;
    // Copied in world space, so the marker need not share the icon's parent.
    const Node& marker = reloadReadyPoint->GetNode();
    t->GetNode().SetPosition(marker.Position());
    t->GetNode().SetRotation(marker.Rotation());
}

void TankUIBullet::HideBullet() {
    ResetBullet();
    headT->GetNode().SetActive(false);
    shellT->GetNode().SetActive(false);
}

void TankUIBullet::Shoot(float animationTime) {
    // Brings the icon back whole first, since a shot may come while it is hidden or halfway
    // through a reload.
    ShowReady();
    if (animationTime > 0) SetShotDuration(animationTime);
    UIBullet::Shoot();
}

void TankUIBullet::BeginReload() {
    // Must come before the reads below, which take the icon's present pose as the ready one.
    ShowReady();
    Node& icon = t->GetNode();
    readyPosition = icon.LocalPosition();
    readyRotation = icon.LocalRotation();
    reloadEntryPosition = readyPosition;
    reloadEntryRotation = readyRotation;

    const Node* parent = icon.Parent();
    if (reloadEntryPoint) {
        const Node& marker = reloadEntryPoint->GetNode();
        // The slide works in local space, so the marker's world pose is brought into the parent's;
        // the icon then follows a parent that moves.
        reloadEntryPosition = parent ? parent->InverseTransformPoint(marker.Position()) : marker.Position();
        reloadEntryRotation = parent ? Inverse(parent->Rotation()) * marker.Rotation() : marker.Rotation();
    }
    reloadOffscreenPosition = reloadEntryPosition;
    // Only x changes, so the icon comes in level with its entry point.
    if (parent) reloadOffscreenPosition.x = OffscreenX(*parent, reloadEntryPosition.x);
    SetReloadProgress(0);
}

void TankUIBullet::SetReloadProgress(float progress) {
    const float p = Clamp01(progress);
    const float slide = reloadSlideFraction;
    // With a slide fraction of 0.6, progress 0.8 is halfway through settling. At a fraction of 1
    // or more there is no time left to settle, and the branch avoids dividing by zero.
    const float settled = slide < 1 ? Smooth((p - slide) / (1 - slide)) : (p >= 1 ? 1.0f : 0.0f);

    Node& icon = t->GetNode();
    // A fraction of 0 never gets in here, so the division by `slide` is sound and the icon starts
    // at the entry point.
    if (p < slide) {
        icon.SetLocalPosition(Lerp(reloadOffscreenPosition, reloadEntryPosition, Smooth(p / slide)));
    } else {
        icon.SetLocalPosition(Lerp(reloadEntryPosition, readyPosition, settled));
    }
    icon.SetLocalRotation(Slerp(reloadEntryRotation, readyRotation, settled));
}

void TankUIBullet::SetShotDuration(float seconds) {
    shellShootMove.timing.duration = seconds;
    shellShootRotate.timing.duration = seconds;
    shellShootAlpha.timing.duration = seconds;
    headShootMove.timing.duration = seconds;
    headShootAlpha.timing.duration = seconds;
}

float TankUIBullet::OffscreenX(const Node& parent, float entryX) const {
    const Node* canvas = RootCanvas(t->GetNode());
    // Without a canvas there is no screen edge to measure, so the icon starts at its entry point.
    if (!canvas) return entryX;
    const Rect screen = RectOf(*canvas).ScreenRect();
    const float left = parent.InverseTransformPoint({screen.min.x, screen.min.y, 0}).x;
    const float right = parent.InverseTransformPoint({screen.max.x, screen.max.y, 0}).x;

    const Vec2 rectSize = t->Size();
    const Vec3 scale = t->GetNode().LocalScale();
    // The longer side at the larger scale serves as the margin, whichever way the icon is turned.
    const float size = std::max(rectSize.x, rectSize.y) * std::max(scale.x, scale.y);
    // Leaves by the nearer side: with edges at -500 and 500 and a size of 80, an entry at 300
    // starts from 580 and one at -300 from -580.
    return entryX < (left + right) / 2 ? left - size : right + size;
}
