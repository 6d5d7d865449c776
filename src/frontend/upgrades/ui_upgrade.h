#pragma once

#include "engine/render/sprite.h"
#include "frontend/upgrades/ui_upgrade_element.h"

class ParticleUITextUpdater;

/// One mode's upgrade window. It stands on or below the popup's node, and above its rows.
class UIUpgrade : public Component, public IInitializable {
public:
    IntSO* coin = nullptr;
    Sprite coinIcon;
    Handle<ParticleUITextUpdater> coinText;
    int coinParticleCount = 10;
    float coinParticleDuration = 2;  // seconds
    // The badge that counts the affordable upgrades. The modes may share one: only the selected mode writes it.
    Handle<Node> upgradeAvailableGO;
    Handle<Label> upgradeAvailableText;

    void Initialize() override;
    void SetSelectedGameMode(bool selected);
    /// A row whose purchase is still animating is left as it is.
    void RefreshUpgradeElements() const;
    void PlayPurchaseAnimation(UIRect& destination, int startingCoin, int targetCoin, const Tracked& owner,
                               const std::function<void()>& completion) const;

protected:
    void OnWake() override;

private:
    int Balance() const { return coin ? coin->Value() : 0; }
    void RefreshUpgradeAvailable() const;

    std::vector<Handle<UIUpgradeElement>> upgradeElements;
    bool isSelectedGameMode = false;
};
