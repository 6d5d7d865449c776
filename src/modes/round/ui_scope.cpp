/*
 * Steers and colours a reticle each frame by a stored level. Below 2 it is hidden, at 2 it rests
 * at its starting place, and from 3 it follows the hero's aim, or rests when there is no target to
 * follow. Both movements glide on unscaled time.
 */
#include "modes/round/ui_scope.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/variables/variable_so.h"

namespace {

constexpr int restingLevel = 2;
constexpr int followingLevel = 3;

}  // namespace

void UIScope::OnWake() {
    if (!hero) hero = World::Current().SceneRoot().FindInChildren<IScopeHero>();
    // Taken before the first frame moves the reticle, since this is the place it returns to.
    if (scopeT) initialPos = scopeT->AnchoredPosition();
    if (scopeImage) scopeGraphic = scopeImage->GetNode().Find<Graphic>();
}

void UIScope::OnFrame() {
    if (!scopeT) return;
    const int level = showSymbols ? showSymbols->Value() : 0;
    scopeT->GetNode().SetActive(level >= restingLevel);
    if (level < restingLevel) return;
    // `FollowAim` moves the reticle as it answers; false means it did not, so one glide runs in a
    // frame, not two.
    if (level < followingLevel || !FollowAim()) ResetScope();
}

bool UIScope::FollowAim() {
    if (!hero || !hero->IsAiming()) return false;
    const ScopeTarget target = hero->GetAimTarget();
    if (!target.hitT || !MoveScopeToTarget(*target.hitT)) return false;
    SetScopeColor(target.canBeHit ? hitColor : coverColor);
    return true;
}

bool UIScope::MoveScopeToTarget(const Node& target) {
    const Handle<Node> cameraNode = hero->AimCameraT();
    Handle<Camera> camera = cameraNode ? cameraNode->Find<Camera>() : nullptr;
    if (!camera) camera = Camera::Main();
    if (!camera) return false;

    const Vec3 onScreen = camera->WorldToScreenPoint(target.Position());
    // A point that is not in front of the camera has no useful place on the screen.
    if (onScreen.z <= 0) return false;
    Node& reticle = scopeT->GetNode();
    // With a share of 0.25 and 200 units to go, this frame covers 50.
    reticle.SetPosition(Lerp(reticle.Position(), Vec3{onScreen.x, onScreen.y, 0}, GlideShare()));
    return true;
}

void UIScope::ResetScope() {
    scopeT->SetAnchoredPosition(Lerp(scopeT->AnchoredPosition(), initialPos, GlideShare()));
    SetScopeColor(normalColor);
}

void UIScope::SetScopeColor(Color color) const {
    if (scopeGraphic) scopeGraphic->color = color;
}

float UIScope::GlideShare() const {
    return SmoothingShare(scopeMoveSpeed, Time().UnscaledDelta());
}
