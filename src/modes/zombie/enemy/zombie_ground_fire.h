#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

class ParticleSystem;
class PrefabsSO;
class ZombieGameplayManager;

/// A pooled patch of fire on the street, which sets the player burning while he stands in it.
class ZombieGroundFire final : public Component {
public:
    PrefabsSO* prefabs = nullptr;
    std::string poolKey = "Zombie Molotov Fire";
    std::vector<Handle<ParticleSystem>> particles;
    float lifetime = 7;  // seconds; the stage's own once initialised
    float fadeSeconds = 1.5f;

    void Initialize(ZombieGameplayManager& owner, float damage);
    bool IsFading() const { return fading; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void BurnWhoStandsIn();

    Handle<ZombieGameplayManager> game;
    float elapsed = 0;
    float nextIgnition = 0;
    float power = 0;
    bool fading = false;
};
