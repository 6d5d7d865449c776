/*
 * Gathers the hero's starting values and hands them to his magazine, shooter and health on his
 * first frame.
 */
#include "modes/fortress/hero_init.h"

#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/hero_health.h"
#include "modes/fortress/hero_shooter.h"

namespace {

constexpr int firstGameMagazines = 20;

float Choose(const UpgradeElementSO* track, bool useFixed, float fixed) {
    // With the switch on, the track is not touched and may be unset.
    return useFixed ? fixed : track->GetCurrentLevelValue();
}

}  // namespace

void HeroInit::Initialize() {
    if (CharacterVariables::SayDead(characterVariables)) return;
    // The magazine times reloads and shots while the shooter fits its animations to them, so both
    // get the same two values.
    magazine->Initialize(GetMagazineNumber(), GetReloadTime(), GetShootTime());
    Shooter().Initialize(GetSightTime(), GetReloadTime(), GetShootTime());
    health->Initialize(GetHealth());
}

float HeroInit::GetReloadTime() const {
    return Choose(reloadUpgradeEntity, useReloadUpgradeValue, reloadUpgradeValue);
}

float HeroInit::GetShootTime() const {
    return Choose(shootUpgradeEntity, useShootUpgradeValue, shootUpgradeValue);
}

int HeroInit::GetMagazineNumber() const {
    const bool firstGame = GameplayManager::Instance && GameplayManager::Instance->IsFirstGame();
    // The fixed value beats the first-game stock too: with the switch on and a value of 3, the
    // first game starts with 3 magazines, not 20.
    if (firstGame && !useMagazineNumberUpgradeValue) return firstGameMagazines;
    return RoundToInt(Choose(magazineNumberUpgradeEntity, useMagazineNumberUpgradeValue, magazineNumberUpgradeValue));
}

float HeroInit::GetSightTime() const {
    return Choose(sightUpgradeEntity, useSightUpgradeValue, sightUpgradeValue);
}

float HeroInit::GetHealth() const {
    return Choose(healthUpgradeEntity, useHealthUpgradeValue, healthUpgradeValue);
}
