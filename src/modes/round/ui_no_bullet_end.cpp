/*
 * Offers a dry hero a revival for coins or for an ad. A purchase takes the coins at once and lets
 * them fly; only when they land is the round revived or, if it has ended, the coins returned.
 * `purchasePending` spans that time and blocks further clicks. An ad's reward that comes in the
 * meantime either joins the purchase or is dropped.
 */
#include "modes/round/ui_no_bullet_end.h"

#include "engine/scene/world.h"
#include "foundation/rewards/particle_ui_text_updater.h"
#include "foundation/variables/variable_so.h"
#include "frontend/windows/coin_flight.h"
#include "frontend/windows/main_menu_sound_manager.h"
#include "modes/round/current_round.h"

namespace {

constexpr Color unaffordableColor{1, 0, 0};

void Refuse() {
    PlayMenuSound(&MainMenuSoundManager::PlayErrorClickButtonSound);
}

}  // namespace

Handle<IRoundFlow> UINoBulletEnd::Round() const {
    if (round) return round;
    return CurrentRound();
}

bool UINoBulletEnd::IsRoundOn() const {
    const Handle<IRoundFlow> flow = Round();
    return flow && !flow->HasEnded();
}

void UINoBulletEnd::OnWake() {
    RoundWidget::OnWake();
    if (priceText) defaultPriceColor = priceText->color;
}

void UINoBulletEnd::OnDisable() {
    RoundWidget::OnDisable();
    // Without this flag a pending ad outlives the disabling, and `GrantAdReward` decides what its
    // reward is still worth.
    if (!forgetAdOnDisable) return;
    ad.Cancel();
    StopAnimation();
}

void UINoBulletEnd::Show(bool on) {
    // The old tweens are stopped even when the offer is opened again, so two sets never move the
    // same lines.
    StopAnimation();
    RoundWidget::Show(on);
    if (on) StartAnimation();
}

int UINoBulletEnd::GetPrice() const {
    // A full load of 5 at 100 each costs 500. A product that wraps below zero is held at 0, as is
    // the price without a magazine.
    return heroMagazine ? std::max(0, WrappingMul(heroMagazine->FullLoad(), pricePerMagazine)) : 0;
}

bool UINoBulletEnd::CanAfford() const {
    return coin && coin->Value() >= GetPrice();
}

void UINoBulletEnd::StartAnimation() {
    if (priceText) {
        priceText->text = std::to_string(GetPrice());
        priceText->color = CanAfford() ? defaultPriceColor : unaffordableColor;
    }
    ShowBalance();
    if (unscaledLines) {
        // The round stands still behind the offer.
        sayLines.sayLabel1MoveTS.timing.unscaled = true;
        sayLines.sayLabel2ScaleTS.timing.unscaled = true;
        sayLines.sayLabel3MoveTS.timing.unscaled = true;
    }
    sayLines.Rewind();
    sayLines.Enter(animationTweens);
}

void UINoBulletEnd::StopAnimation() {
    // The list is emptied as it is read, ready for the next entrance.
    for (const Tween& tween : std::exchange(animationTweens, {})) tween.Stop();
}

void UINoBulletEnd::ShowBalance() const {
    if (coin && coinText) coinText->SetValue(coin->Value(), /*animate=*/false);
}

void UINoBulletEnd::ClickOnMoneyContinue() {
    if (IsBusy() || !coin || !heroMagazine) return Refuse();
    if (!CanAfford()) {
        if (priceText) priceText->color = unaffordableColor;
        return Refuse();
    }

    buySound.Play(*this);
    // The flight needs the balance from before the payment as well as the one after it.
    const int oldBalance = coin->Value();
    coin->Sub(GetPrice());
    // Both flags are set before the flight, since without one the purchase completes right here.
    purchasePending = true;
    rewardWithPurchase = false;
    ShowBalance();

    const CoinFlight flight{coinIcon, coinText, coinParticleCount, coinParticleDuration};
    if (!flight.IsPossible(moneyButton)) return CompleteMoneyContinue();
    flight.Spend(*moneyButton, oldBalance, coin->Value(), /*unscaled=*/true, *this,
                 [this] { CompleteMoneyContinue(); });
}

void UINoBulletEnd::CompleteMoneyContinue() {
    purchasePending = false;
    // With the default 10000 and a joined reward of 1, the round gets 10001. With `paidRevive`
    // unset and a full load of 5, it gets 6.
    const int bought = paidRevive.value_or(heroMagazine ? heroMagazine->FullLoad() : 0);
    // One revival for both, since the round takes only the first once it goes on.
    const int reward = std::exchange(rewardWithPurchase, false) ? adRevive : 0;
    if (IsRoundOn()) return Round()->Revive(WrappingAdd(bought, reward));
    // The hero fell first, so there is nothing to sell him.
    coin->Add(GetPrice());
    Dismiss();
}

void UINoBulletEnd::ClickOnAdContinue() {
    if (IsBusy()) return Refuse();
    ad.Show({.granted = [this] { GrantAdReward(); }, .closed = [] {}, .failed = AdFailed});
}

void UINoBulletEnd::GrantAdReward() {
    // A joined reward is only noted here, and `CompleteMoneyContinue` pays it out when the coins
    // land.
    if (purchasePending && rewardJoinsPurchase) {
        rewardWithPurchase = true;
        return;
    }
    // A revival that sets the count of magazines would cut down those that were bought or are being bought.
    const bool needed = !purchasePending && (!heroMagazine || heroMagazine->IsDry());
    // The reward is also void once the widget is inactive or the round has ended.
    if (needed && IsActiveAndEnabled() && IsRoundOn()) Round()->Revive(adRevive);
}

void UINoBulletEnd::AdFailed(const std::string& message) {
    Refuse();
    Log::Warning("[UINoBulletEnd] {}", message);
}

void UINoBulletEnd::ClickOnClose() {
    // A close is ignored while coins fly or an ad is pending.
    if (!IsBusy()) Dismiss();
}

void UINoBulletEnd::Dismiss() {
    const Handle<IRoundFlow> flow = Round();
    // A round that answers true has dealt with the refusal itself. Otherwise time is set running
    // again here and the offer is hidden.
    if (flow && flow->DeclineOffer()) return;
    Time().scale = 1;
    Show(false);
}
