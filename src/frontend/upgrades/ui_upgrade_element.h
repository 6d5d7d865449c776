#pragma once

#include "engine/tween/shake.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/audio/sound_setting.h"
#include "foundation/audio/vibration.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "frontend/windows/initializable.h"

class ParticleSystem;
class UIUpgrade;

/// One track's row in the upgrade window.
class UIUpgradeElement : public Component, public IInitializable {
public:
    UpgradeElementSO* upgradeEntity = nullptr;
    IntSO* coin = nullptr;
    Handle<Slider> slider;           // shows the level
    Handle<Label> currentLevelText;  // "3/5"
    Handle<Label> currentValueText;
    Handle<Label> nextValueText;
    Handle<Label> priceText;
    Handle<Node> upgradeValuePanel;  // shown while a level is for sale; the coins fly to it
    Handle<Node> MaxUpgradePanel;    // shown after that
    SoundSetting ClickBuySound;
    SoundSetting UpgradeSound;
    Handle<ParticleSystem> upgradeParticle;  // optional
    BoolSO* isVibrate = nullptr;
    HapticPattern errorVibratePattern;
    HapticPattern upgradeVibratePattern;
    // Optional: what stands behind the price shakes and flushes when the coins are short.
    Handle<Image> priceTag;
    ShakeSettings noCoinShake;
    TweenSettings<Color> noCoinFlush;  // from the tag's own colour, and back

    void Initialize() override;
    bool IsUpgradeAffordable(int availableCoin) const;
    void ClickOnUpgrade();

protected:
    void OnWake() override;

private:
    void Buy();
    void RefuseForCoins();
    void CompleteVisualUpgrade();
    void RefreshUI() const;

    Handle<UIUpgrade> uiUpgrade;
    Color defaultPriceColor;
    Color defaultTagColor;
    Vec3 defaultScale{1};
    Tween upgradeTween;
    Tween refusalTween;
    bool visualRefreshPending = false;  // the purchase is stored, and its coins are still flying
};
