#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/ui_rect.h"
#include "foundation/variables/variable_so.h"

class ParticleUITextUpdater;

/// The shop window's till: grants coins, and shows them arriving.
class UIShop : public Component {
public:
    IntSO* coin = nullptr;
    Sprite coinIcon;
    Handle<ParticleUITextUpdater> coinText;
    int coinParticleCount = 10;
    float coinParticleDuration = 2;  // seconds

    void GiveCoins(int amount, Handle<UIRect> particleStart) const;

private:
    void PlayCoinReward(int amount, Handle<UIRect> particleStart) const;
};
