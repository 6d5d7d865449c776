#pragma once

#include "engine/scene/component.h"
#include "modes/shared/character_variables.h"

class HeroHealth;
class HeroMagazine;
class HeroShooter;
class UpgradeElementSO;

/// Sets the hero up on his first frame. Each value comes from its upgrade track, unless its switch picks the fixed one.
class HeroInit : public Component {
public:
    Handle<CharacterVariables> characterVariables;
    Handle<HeroMagazine> magazine;
    Handle<HeroHealth> health;

    const UpgradeElementSO* reloadUpgradeEntity = nullptr;
    bool useReloadUpgradeValue = false;
    float reloadUpgradeValue = 0;

    const UpgradeElementSO* shootUpgradeEntity = nullptr;
    bool useShootUpgradeValue = false;
    float shootUpgradeValue = 0;

    const UpgradeElementSO* magazineNumberUpgradeEntity = nullptr;
    bool useMagazineNumberUpgradeValue = false;
    float magazineNumberUpgradeValue = 0;

    const UpgradeElementSO* sightUpgradeEntity = nullptr;
    bool useSightUpgradeValue = false;
    float sightUpgradeValue = 0;

    const UpgradeElementSO* healthUpgradeEntity = nullptr;
    bool useHealthUpgradeValue = false;
    float healthUpgradeValue = 0;

    void Initialize();

    float GetReloadTime() const;
    float GetShootTime() const;
    /// A scene's first game is played with plenty, whatever the track says.
    int GetMagazineNumber() const;
    float GetSightTime() const;
    float GetHealth() const;

protected:
    virtual HeroShooter& Shooter() const = 0;
    void OnFirstFrame() override { Initialize(); }
};

class SniperInit : public HeroInit {
public:
    Handle<HeroShooter> sniper;

protected:
    HeroShooter& Shooter() const override { return *sniper; }
};

class HeroShootBottleInit : public HeroInit {
public:
    Handle<HeroShooter> shootBottle;

protected:
    HeroShooter& Shooter() const override { return *shootBottle; }
};
