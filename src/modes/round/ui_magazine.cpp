/*
 * Animates a column of cartridges over a spring. A count of n stands for the last n cartridges of
 * the list, and `SetMagSize` sends them to holders 0 to n - 1. Shots and reloads record the new
 * count, play in a routine, and settle the column through `SetMagSize`.
 */
#include "modes/round/ui_magazine.h"

#include "engine/ui/ui_tweens.h"

namespace {

// A move without a `from` keeps it unset, and only its end is shifted.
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

    // The two slides share what the final move leaves: 1 second less 0.2 gives each 0.4. A shorter
    // `time` than that move makes them instant.
    const float phaseTime = std::max(time - bulletMoveTime, 0.0f) / 2;
    magOutPos.timing.duration = magOutAlpha.timing.duration = magInPos.timing.duration = phaseTime;
    StartRoutine(PlayReload(keepCounterVisible));
}

void UIMagazine::SetMagazineNumber(int magazineNumber, bool showZero) {
    currentMagazineNumber = std::max(magazineNumber, 0);
    const bool shown = currentMagazineNumber > 1 || showZero;
    // A fade still running would overwrite the alpha set below.
    counterFade.Stop();
    magNumber->text = shown ? CountText("X") : "";
    magNumberCG->alpha = shown ? 1 : 0;
}

void UIMagazine::AddMagazineFromScore(int addNum, int spareNumber) {
    // The field counts the loaded magazine too, hence the one added.
    currentMagazineNumber = WrappingAdd(spareNumber, 1);
    AnnounceWon(addNum, /*fly=*/true);
}

void UIMagazine::SetMagSize(int bulletNumber, float animationTime) {
    // With 6 cartridges and a count of 4, cartridges 2 to 5 go to holders 0 to 3.
    for (int slot = 0; slot < bulletNumber; ++slot) {
        bullets.at(Capacity() - bulletNumber + slot)->moveToTarget(*bulletHolders.at(slot), animationTime);
    }
    // The height follows the recorded count, not the argument, so that count must be set first.
    // Counts of 0 and 1 share the first height.
    SetSpring(springScaleY.at(std::max(currentBulletNumber - 1, 0)));
}

void UIMagazine::OnWake() {
    RoundWidget::OnWake();
    if (!mirrorSceneLayout) return;
    // The slide was set for a body at the origin of the block.
    const Vec2 offset = magT->AnchoredPosition() - magInPos.to;
    Shift(magOutPos, offset);
    Shift(magInPos, offset);
}

void UIMagazine::OnFirstFrame() {
    CheckLists(bullets.size());
    RoundWidget::OnFirstFrame();
}

Routine UIMagazine::PlayShot(int bulletNumber, float shootTime) {
    // With 6 cartridges and 4 left, the one at index 2 is fired, and the remaining 3 move up after
    // the wait.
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

    // Between the slides the whole column is put one holder down, so that it can rise into place
    // at the end. This takes one holder more than there are cartridges.
    for (int i = 0; i < Capacity(); ++i) bullets[i]->moveToTarget(*bulletHolders.at(i + 1), 0);
    magCG->alpha = 1;
    co_await TweenAnchoredPosition(*magT, magInPos);

    SetMagSize(Capacity(), bulletMoveTime);
    if (keepCounterVisible) co_return;
    const bool hasSpares = currentMagazineNumber >= 2;
    magNumber->text = hasSpares ? CountText("X") : "";
    if (hasSpares) FadeCounter(1, counterFadeIn);
}

void UIMagazine::SetSpring(float height) const {
    springT->SetSizeDelta({springT->SizeDelta().x, height});
}
