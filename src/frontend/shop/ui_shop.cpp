/*
 * Credits coins to the variable, then shows the gain as a flight of icons or by setting the text
 * at once.
 */
#include "frontend/shop/ui_shop.h"

#include "foundation/rewards/particle_ui_text_updater.h"
#include "frontend/windows/coin_flight.h"

void UIShop::GiveCoins(int amount, Handle<UIRect> particleStart) const {
    if (amount <= 0) return;
    if (!coin) {
        Log::Warning("A coin variable has not been assigned to the shop.");
        return;
    }
    // The credit comes first and does not depend on the display: without a text the coins still
    // arrive.
    coin->Add(amount);
    if (coinText) PlayCoinReward(amount, particleStart);
}

void UIShop::PlayCoinReward(int amount, Handle<UIRect> particleStart) const {
    const CoinFlight coins{coinIcon, coinText, coinParticleCount, coinParticleDuration};
    if (coins.IsPossible(particleStart)) {
        coins.Earn(*particleStart, *coin, amount);
    } else {
        // The variable already includes the amount, so the text jumps straight to the new total.
        coinText->SetValue(coin->Value(), /*animate=*/false);
    }
}
