#pragma once

#include "engine/render/sprite.h"
#include "foundation/ads/rewarded_ad_request.h"
#include "foundation/audio/sound_setting.h"
#include "modes/fortress/hud/fortress_bindings.h"
#include "modes/fortress/hud/round_widget.h"
#include "modes/fortress/hud/say_lines.h"

class IntSO;
class Label;
class ParticleUITextUpdater;

/// The offer over a frozen round whose hero has run dry: all his magazines for coins, or one for an ad.
class UINoBulletEnd final : public RoundWidget<UINoBulletEnd> {
public:
    Handle<Label> priceText;  // optional
    SoundSetting buySound;
    Handle<IMagazine> heroMagazine;
    IntSO* coin = nullptr;
    int pricePerMagazine = 100;
    Sprite coinIcon;
    Handle<ParticleUITextUpdater> coinText;
    Handle<UIRect> moneyButton;  // where the coins fly to
    int coinParticleCount = 10;
    float coinParticleDuration = 2;  // unscaled seconds
    SayLines sayLines;               // they move only if they are on unscaled time

    void Show(bool on);
    int GetPrice() const;

    void ClickOnMoneyContinue();
    void ClickOnAdContinue();
    void ClickOnClose();

protected:
    void OnWake() override;

private:
    bool IsBusy() const { return purchasePending || ad.IsPending(); }
    bool CanAfford() const;
    void StartAnimation();
    void StopAnimation();
    void ShowBalance() const;
    void CompleteMoneyContinue();
    /// The reward may come long after its ad has closed.
    void GrantAdReward() const;
    static void AdFailed(const std::string& message);
    void Dismiss();

    std::vector<Tween> animationTweens;
    bool purchasePending = false;  // until the coins land, however often the offer is opened meanwhile
    RewardedAdRequest ad;
    Color defaultPriceColor = colors::black;
};
