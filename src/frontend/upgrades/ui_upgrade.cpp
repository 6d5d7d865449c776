/*
 * Keeps one mode's upgrade rows, its coin counter and the badge of affordable upgrades in step
 * with the balance. The rows are gathered on waking, so a refresh before that reaches none. A row
 * that has sold a level calls back here, first to refresh its siblings and then to send the coins
 * flying.
 */
#include "frontend/upgrades/ui_upgrade.h"

#include "foundation/rewards/particle_ui_text_updater.h"
#include "frontend/windows/coin_flight.h"

void UIUpgrade::OnWake() {
    upgradeElements = GetNode().FindAllInChildren<UIUpgradeElement>();
    if (coin) coin->onValueChange.Subscribe(*this, [this](int, int) { RefreshUpgradeAvailable(); });
}

void UIUpgrade::Initialize() {
    if (coinText) coinText->SetValue(Balance(), /*animate=*/false);
    RefreshUpgradeElements();
}

void UIUpgrade::SetSelectedGameMode(bool selected) {
    isSelectedGameMode = selected;
    RefreshUpgradeAvailable();
}

void UIUpgrade::RefreshUpgradeElements() const {
    for (const auto& row : upgradeElements) {
        if (row) row->Initialize();
    }
    RefreshUpgradeAvailable();
}

void UIUpgrade::RefreshUpgradeAvailable() const {
    if (!isSelectedGameMode) return;
    const auto isAffordable = [this](const auto& row) { return row && row->IsUpgradeAffordable(Balance()); };
    const auto count = std::ranges::count_if(upgradeElements, isAffordable);
    if (upgradeAvailableGO) upgradeAvailableGO->SetActive(count > 0);
    if (upgradeAvailableText) upgradeAvailableText->text = std::to_string(count);
}

void UIUpgrade::PlayPurchaseAnimation(UIRect& destination, int startingCoin, int targetCoin, const Tracked& owner,
                                      const std::function<void()>& completion) const {
    // The counter jumps to the new balance here, since the flight itself does not touch it.
    if (coinText) coinText->SetValue(targetCoin, /*animate=*/false);
    const CoinFlight coins{coinIcon, coinText, coinParticleCount, coinParticleDuration};
    if (coins.IsPossible(destination)) {
        coins.Spend(destination, startingCoin, targetCoin, /*unscaled=*/false, owner, completion);
    } else {
        // With no flight to wait for, completion runs before this call returns. The row depends on
        // it to accept taps again.
        completion();
    }
}
