#include "modes/round/ui_magazine.h"

#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"

namespace {

// In seconds.
constexpr float counterFadeOut = 0.1f;
constexpr float counterFadeIn = 0.5f;

void Shift(TweenSettings<Vec2>& move, Vec2 offset) {
    if (move.from) *move.from += offset;
    move.to += offset;
}

}  // namespace

void UIMagazine::Shoot(int bulletNumber, float shootTime) {
    StartRoutine(PlayShot(bulletNumber, shootTime));
}

void UIMagazine::Reload(float time, int magazineNumber, bool keepCounterVisible) {
    currentMagazineNumber = magazineNumber;
    currentBulletNumber = Capacity();
    SetSpring(springScaleY.at(springScaleY.size() - 1));

    const float phaseTime = std::max(time - bulletMoveTime, 0.0f) / 2;
    magOutPos.timing.duration = magOutAlpha.timing.duration = magInPos.timing.duration = phaseTime;
    StartRoutine(PlayReload(keepCounterVisible));
}

void UIMagazine::SetMagazineNumber(int magazineNumber, bool showZero) {
    currentMagazineNumber = std::max(magazineNumber, 0);
    const bool shown = currentMagazineNumber > 1 || showZero;
    counterFade.Stop();
    magNumber->text = shown ? SpareText("X") : "";
    magNumberCG->alpha = shown ? 1 : 0;
}

void UIMagazine::AddMagazineFromScore(int addNum, int spareNumber) {
    currentMagazineNumber = WrappingAdd(spareNumber, 1);
    addMagFromScoreText->text = std::to_string(addNum) + "X";
    addMagFromScoreSound.Play(*this);
    Vibrate(isVibrate, addMagFromScoreVibratePattern);

    FadeCounter(1, counterFadeIn);
    TweenAnchoredPosition(*addMagFromScoreT, addMagFromScoreMoveTS);
    TweenAlpha(*addMagFromScoreCG, addMagFromScoreAlphaTS).OnComplete(*this, [this] { TakeWonMagazines(); });
}

void UIMagazine::SetLeftHand(bool isLeft) {
    if (!mirrorSceneLayout) {
        pivotLayout.Apply(*pivotT, isLeft);
    } else if (isLeft) {
        pivotT->SetAnchors(layoutAnchorMin, layoutAnchorMax);
        pivotT->SetAnchoredPosition(layoutPosition);
    } else {
        pivotT->SetAnchors({1 - layoutAnchorMax.x, layoutAnchorMin.y}, {1 - layoutAnchorMin.x, layoutAnchorMax.y});
        pivotT->SetAnchoredPosition({-layoutPosition.x, layoutPosition.y});
    }
}

void UIMagazine::SetMagSize(int bulletNumber, float animationTime) {
    for (int slot = 0; slot < bulletNumber; ++slot) {
        bullets.at(Capacity() - bulletNumber + slot)->moveToTarget(*bulletHolders.at(slot), animationTime);
    }
    SetSpring(springScaleY.at(std::max(currentBulletNumber - 1, 0)));
}

void UIMagazine::OnWake() {
    RoundWidget::OnWake();
    if (mirrorSceneLayout) CaptureSceneLayout();
}

void UIMagazine::OnFirstFrame() {
    if (bulletHolders.size() != bullets.size() + 1 || springScaleY.size() != bulletHolders.size()) {
        Log::Error("Error In Magazine");
    }
    magNumber->text.clear();
    magNumberCG->alpha = 0;
    addMagFromScoreCG->alpha = 0;
}

Routine UIMagazine::PlayShot(int bulletNumber, float shootTime) {
    bullets.at(Capacity() - bulletNumber)->Shoot();
    currentBulletNumber = bulletNumber - 1;
    co_await Seconds(shootTime);
    SetMagSize(currentBulletNumber, bulletMoveTime);
}

Routine UIMagazine::PlayReload(bool keepCounterVisible) {
    if (!keepCounterVisible) {
        magNumber->text.clear();
        FadeCounter(0, counterFadeOut);
    }
    TweenAlpha(*magCG, magOutAlpha);
    co_await TweenAnchoredPosition(*magT, magOutPos);

    for (int i = 0; i < Capacity(); ++i) bullets[i]->moveToTarget(*bulletHolders.at(i + 1), 0);
    magCG->alpha = 1;
    co_await TweenAnchoredPosition(*magT, magInPos);

    SetMagSize(Capacity(), bulletMoveTime);
    if (keepCounterVisible) co_return;
    const bool hasSpares = currentMagazineNumber >= 2;
    magNumber->text = hasSpares ? SpareText("X") : "";
    if (hasSpares) FadeCounter(1, counterFadeIn);
}

void UIMagazine::TakeWonMagazines() {
    magNumber->text = SpareText("x");
    addMagFromScoreEndSound.Play(*this);
    Vibrate(isVibrate, addMagFromScoreEndVibratePattern);
    TweenColor(*magNumber, addMagFromScoreColorTS);
    TweenScale(magNumberT->GetNode(), addMagFromScoreScaleTS);
}

void UIMagazine::CaptureSceneLayout() {
    layoutAnchorMin = pivotT->AnchorMin();
    layoutAnchorMax = pivotT->AnchorMax();
    layoutPosition = pivotT->AnchoredPosition();

    const Vec2 offset = magT->AnchoredPosition() - magInPos.to;
    Shift(magOutPos, offset);
    Shift(magInPos, offset);
}

void UIMagazine::SetSpring(float height) const {
    springT->SetSizeDelta({springT->SizeDelta().x, height});
}

void UIMagazine::FadeCounter(float alpha, float duration) {
    counterFade.Stop();
    counterFade = TweenAlpha(*magNumberCG, {.to = alpha, .timing{duration}});
}

std::string UIMagazine::SpareText(std::string_view prefix) const {
    return fmt::format("{}{}", prefix, std::max(currentMagazineNumber, 1) - 1);
}
