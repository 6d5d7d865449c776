/*
 * Places the ammunition block on either side of the screen and announces ammunition won. With a
 * mirrored scene layout, OnWake must run before SetLeftHand, which works out both sides from the
 * place captured there. AnnounceWon leads to TakeWonMagazines, at once or when the popup's fade
 * completes, and the count comes from the derived widget through CountShown.
 */
#include "modes/round/ui_ammo_counter.h"

#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"

void UIAmmoCounter::SetLeftHand(bool isLeft) {
    if (!mirrorSceneLayout) {
        pivotLayout.Apply(*pivotT, isLeft);
    } else if (isLeft) {
        pivotT->SetAnchors(layoutAnchorMin, layoutAnchorMax);
        pivotT->SetAnchoredPosition(layoutPosition);
    } else {
        // Mirroring swaps the two x anchors to keep the minimum the lower one: 0.1 and 0.3 become
        // 0.7 and 0.9.
        pivotT->SetAnchors({1 - layoutAnchorMax.x, layoutAnchorMin.y}, {1 - layoutAnchorMin.x, layoutAnchorMax.y});
        pivotT->SetAnchoredPosition({-layoutPosition.x, layoutPosition.y});
    }
}

void UIAmmoCounter::OnWake() {
    if (!mirrorSceneLayout) return;
    layoutAnchorMin = pivotT->AnchorMin();
    layoutAnchorMax = pivotT->AnchorMax();
    layoutPosition = pivotT->AnchoredPosition();
}

void UIAmmoCounter::OnFirstFrame() {
    magNumber->text.clear();
    magNumberCG->alpha = 0;
    addMagFromScoreCG->alpha = 0;
}

void UIAmmoCounter::CheckLists(std::size_t bullets) const {
    // Six cartridges, for example, need seven holders and seven spring heights.
    if (bulletHolders.size() != bullets + 1 || springScaleY.size() != bulletHolders.size()) {
        Log::Error("Error In Magazine");
    }
}

std::string UIAmmoCounter::CountText(std::string_view prefix) const {
    return fmt::format("{}{}", prefix, CountShown());
}

void UIAmmoCounter::FadeCounter(float alpha, float duration) {
    // A fade still under way would otherwise go on writing the same alpha.
    counterFade.Stop();
    counterFade = TweenAlpha(*magNumberCG, {.to = alpha, .timing{duration}});
}

void UIAmmoCounter::AnnounceWon(int addNum, bool fly) {
    addMagFromScoreText->text = std::to_string(addNum) + "X";
    addMagFromScoreSound.Play(*this);
    Vibrate(isVibrate, addMagFromScoreVibratePattern);
    FadeCounter(1, counterFadeIn);
    if (!fly) {
        TakeWonMagazines();
        return;
    }
    TweenAnchoredPosition(*addMagFromScoreT, addMagFromScoreMoveTS);
    // The alpha tween, not the move, decides when the count is taken. It is read only then, so
    // changes made during the flight are included.
    TweenAlpha(*addMagFromScoreCG, addMagFromScoreAlphaTS).OnComplete(*this, [this] { TakeWonMagazines(); });
}

void UIAmmoCounter::TakeWonMagazines() {
    magNumber->text = CountText("x");
    addMagFromScoreEndSound.Play(*this);
    Vibrate(isVibrate, addMagFromScoreEndVibratePattern);
    TweenColor(*magNumber, addMagFromScoreColorTS);
    TweenScale(magNumberT->GetNode(), addMagFromScoreScaleTS);
}
