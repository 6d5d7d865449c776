#pragma once

#include "engine/render/sprite.h"
#include "foundation/ads/rewarded_ad_request.h"
#include "foundation/audio/sound_setting.h"
#include "modes/round/round_ammunition.h"
#include "modes/round/round_flow.h"
#include "modes/round/round_widget.h"
#include "modes/round/say_lines.h"

class IntSO;
class Label;
class ParticleUITextUpdater;

/// The offer over a frozen round whose hero has run dry: all his magazines for coins, or one for an ad.
class UINoBulletEnd final : public RoundWidget<UINoBulletEnd> {
public:
    Handle<Label> priceText;  // optional
    SoundSetting buySound;
    Handle<IRoundAmmunition> heroMagazine;  // its full load sets the price
    IntSO* coin = nullptr;
    int pricePerMagazine = 100;
    Sprite coinIcon;
    Handle<ParticleUITextUpdater> coinText;
    Handle<UIRect> moneyButton;  // where the coins fly to
    int coinParticleCount = 10;
    float coinParticleDuration = 2;         // unscaled seconds
    SayLines sayLines;                      // they move only if they are on unscaled time
    std::optional<int> paidRevive = 10000;  // what is bought; unset: the full load as the coins land
    int adRevive = 1;                       // for watching an ad
    Handle<IRoundFlow> round;               // unset: the round in the scene, the tank's or the fortress's
    // A round whose revival adds to what is left, rather than setting it, gets a reward that comes while the coins
    // fly with what they buy. Otherwise that reward is dropped, since the full load already covers it.
    bool rewardJoinsPurchase = false;
    bool unscaledLines = false;      // puts the lines on unscaled time, whatever their records say
    bool forgetAdOnDisable = false;  // and stops the lines, so that a reward still on its way is void

    void Show(bool on);
    int GetPrice() const;

    void ClickOnMoneyContinue();
    void ClickOnAdContinue();
    void ClickOnClose();

protected:
    void OnWake() override;
    void OnDisable() override;

private:
    Handle<IRoundFlow> Round() const;
    bool IsRoundOn() const;
    bool IsBusy() const { return purchasePending || ad.IsPending(); }
    bool CanAfford() const;
    void StartAnimation();
    void StopAnimation();
    void ShowBalance() const;
    void CompleteMoneyContinue();
    /// The reward may come long after its ad has closed.
    void GrantAdReward();
    static void AdFailed(const std::string& message);
    void Dismiss();

    std::vector<Tween> animationTweens;
    bool purchasePending = false;     // until the coins land, however often the offer is opened meanwhile
    bool rewardWithPurchase = false;  // an ad's reward came while the coins flew, and lands with them
    RewardedAdRequest ad;
    Color defaultPriceColor = colors::black;
};
