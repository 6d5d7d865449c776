/*
 * Plays a cartridge's slide to its slot and its ejection, and makes it whole again. The pose of
 * head and case is taken on waking, before any ejection moves them, and each reset returns to it.
 * The ejection tweens are kept together so that a reset can stop them first; the slide has its own
 * tween, which a reset leaves alone.
 */
#include "modes/round/ui_bullet.h"

#include "engine/ui/ui_tweens.h"

namespace {

void Restore(UIRect& part, Image& image, Vec2 position, Quat rotation) {
    part.SetAnchoredPosition(position);
    part.GetNode().SetLocalRotation(rotation);
    image.color = colors::white;
    part.GetNode().SetActive(true);
}

// The part is switched off once it has faded, which is why Restore has to switch it on again and
// not just reset its colour.
Tween FadeAway(UIRect& part, Image& image, const TweenSettings<float>& fade) {
    return TweenAlpha(image, fade).OnComplete(part, [&part] { part.GetNode().SetActive(false); });
}

}  // namespace

void UIBullet::ResetBullet() {
    // A quick reload overtakes the ejection, which would go on to hide the fresh cartridge.
    for (const Tween& tween : ejection) tween.Stop();
    Restore(*headT, *headImage, firstHeadPos, firstHeadRot);
    Restore(*shellT, *shellImage, firstShellPos, firstShellRot);
}

void UIBullet::moveToTarget(const UIRect& targetT, float animationTime) {
    // ResetBullet stops only the ejection. A slide still running would pull the cartridge away
    // from a slot that is set at once.
    bulletMoveTween.Stop();
    ResetBullet();
    if (animationTime <= 0) {
        t->SetAnchoredPosition(targetT.AnchoredPosition());
        return;
    }
    bulletMove.duration = animationTime;
    bulletMoveTween = TweenAnchoredPosition(*t, {t->AnchoredPosition(), targetT.AnchoredPosition(), bulletMove});
}

void UIBullet::Shoot() {
    ejection = {TweenAnchoredPosition(*shellT, shellShootMove), TweenLocalEuler(shellT->GetNode(), shellShootRotate),
                TweenAnchoredPosition(*headT, headShootMove), FadeAway(*headT, *headImage, headShootAlpha),
                FadeAway(*shellT, *shellImage, shellShootAlpha)};
}

void UIBullet::OnWake() {
    firstHeadPos = headT->AnchoredPosition();
    firstHeadRot = headT->GetNode().LocalRotation();
    firstShellPos = shellT->AnchoredPosition();
    firstShellRot = shellT->GetNode().LocalRotation();
}
