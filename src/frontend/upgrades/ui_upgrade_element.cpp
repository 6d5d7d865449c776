/*
 * Shows one upgrade track and sells its next level. A tap either buys or is refused; a purchase is
 * stored at once, but the row keeps showing the old level until `CompleteVisualUpgrade` redraws
 * it. `visualRefreshPending` spans that gap and turns away further taps as well as refreshes from
 * the window.
 */
#include "frontend/upgrades/ui_upgrade_element.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/ui_tweens.h"
#include "frontend/menu/main_menu_manager.h"
#include "frontend/upgrades/ui_upgrade.h"
#include "frontend/windows/main_menu_sound_manager.h"

namespace {

constexpr Color tooDearColor{1, 0, 0, 1};
constexpr float popScale = 0.85f;
constexpr float popSeconds = 0.35f;

}  // namespace

void UIUpgradeElement::OnWake() {
    uiUpgrade = GetNode().FindInParents<UIUpgrade>();
    // Taken once, so that a pop cut off halfway cannot become the new resting size.
    defaultScale = GetNode().LocalScale();
    defaultPriceColor = priceText->color;
    if (priceTag) defaultTagColor = priceTag->color;
}

void UIUpgradeElement::Initialize() {
    if (!visualRefreshPending) RefreshUI();
}

bool UIUpgradeElement::IsUpgradeAffordable(int availableCoin) const {
    return upgradeEntity && upgradeEntity->IsAffordable(availableCoin);
}

void UIUpgradeElement::ClickOnUpgrade() {
    if (visualRefreshPending || !upgradeEntity || !coin) return;
    if (IsUpgradeAffordable(coin->Value())) {
        Buy();
        return;
    }
    PlayErrorEffect(isVibrate, errorVibratePattern);
    // At the last level nothing is for sale, so the tap gets the error effect but no hint about
    // missing coins.
    if (!upgradeEntity->CanUpgrade()) return;
    if (MainMenuManager::Instance) MainMenuManager::Instance->NoCoinEffect();
    RefreshUI();
    RefuseForCoins();
}

/// Says which price was too high, where the player is looking.
void UIUpgradeElement::RefuseForCoins() {
    if (!priceTag) return;
    ShakeLocalPosition(priceTag->GetNode(), noCoinShake);
    // A flush still running is stopped and its tint removed, so that repeated taps do not start
    // from a colour in between.
    refusalTween.Stop();
    priceTag->color = defaultTagColor;
    refusalTween = TweenColor(*priceTag, noCoinFlush);
}

void UIUpgradeElement::Buy() {
    // Read before the charge, as the flight needs both balances: 500 coins and a price of 120 give
    // 500 and 380.
    const int startingCoin = coin->Value();
    if (!upgradeEntity->Buy(*coin)) return;
    const int targetCoin = coin->Value();
    ClickBuySound.Play(*this);
    // Set before the window refreshes its rows, so that this one is skipped, and before the
    // flight, whose completion may run at once and clear it.
    visualRefreshPending = true;

    if (!uiUpgrade) {
        CompleteVisualUpgrade();
        return;
    }
    uiUpgrade->RefreshUpgradeElements();
    UIRect& destination = RectOf(upgradeValuePanel ? *upgradeValuePanel : GetNode());
    uiUpgrade->PlayPurchaseAnimation(destination, startingCoin, targetCoin, *this, [this] { CompleteVisualUpgrade(); });
}

void UIUpgradeElement::CompleteVisualUpgrade() {
    UpgradeSound.Play(*this);
    Vibrate(isVibrate, upgradeVibratePattern);
    if (upgradeParticle) upgradeParticle->Play();
    visualRefreshPending = false;
    RefreshUI();

    upgradeTween.Stop();
    GetNode().SetLocalScale(defaultScale * popScale);
    upgradeTween =
        TweenScale(GetNode(), {.to = defaultScale, .timing = {.duration = popSeconds, .ease = Ease::OutBack}});
}

void UIUpgradeElement::RefreshUI() const {
    if (!upgradeEntity) return;
    const UpgradeElementSO& track = *upgradeEntity;
    // Levels are indexed from zero but shown from one: with five levels and index 2, the slider
    // stands at 2 of 4 and the label reads 3/5.
    slider->SetRange(0, static_cast<float>(track.GetMaxLevel()), /*whole=*/true);
    slider->SetValueWithoutNotify(static_cast<float>(track.GetLevel()));
    currentLevelText->text = fmt::format("{}/{}", track.GetLevel() + 1, track.GetMaxLevel() + 1);
    currentValueText->text = track.GetCurrentLevelValueText();
    nextValueText->text = track.GetNextLevelValueText();
    priceText->text = std::to_string(track.GetUpgradePrice());
    priceText->color = coin && coin->Have(track.GetUpgradePrice()) ? defaultPriceColor : tooDearColor;
    if (upgradeValuePanel) upgradeValuePanel->SetActive(track.CanUpgrade());
    if (MaxUpgradePanel) MaxUpgradePanel->SetActive(!track.CanUpgrade());
}
