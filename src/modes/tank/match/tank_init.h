#pragma once

#include "engine/scene/component.h"

class UpgradeElementSO;

namespace Tulvarin::TankMode {

class ITankFeedback;
class TankDie;
class TankGameplayManager;
class TankHealth;
class TankMotor;
class TankWeaponController;

/// Readies the tank for a run with its upgraded stats. Each stat comes from its value when its override is on, else
/// from its track's current level, else, without a track, from its value again.
class TankInit final : public Component {
public:
    const UpgradeElementSO* healthUpgradeEntity = nullptr;
    bool useHealthUpgradeValue = false;
    float healthUpgradeValue = 100;  // hit points
    const UpgradeElementSO* magazineNumberUpgradeEntity = nullptr;
    bool useMagazineNumberUpgradeValue = false;
    float magazineNumberUpgradeValue = 20;  // shells, rounded to the nearest, ties to even
    const UpgradeElementSO* reloadUpgradeEntity = nullptr;
    bool useReloadUpgradeValue = false;
    float reloadUpgradeValue = 2;  // seconds
    const UpgradeElementSO* heatDurationUpgradeEntity = nullptr;
    bool useHeatDurationUpgradeValue = false;
    float heatDurationUpgradeValue = 0.5f;  // seconds of fire from cold to overheated
    const UpgradeElementSO* laneChangeUpgradeEntity = nullptr;
    bool useLaneChangeUpgradeValue = false;
    float laneChangeUpgradeValue = 12;  // metres a second

    Handle<TankHealth> health;
    Handle<TankWeaponController> weapons;
    Handle<TankMotor> motor;
    Handle<ITankFeedback> feedback;  // optional
    Handle<TankDie> die;

    static float Value(const UpgradeElementSO* upgrade, bool useOverride, float value);

    void Initialize(TankGameplayManager& manager);
};

}  // namespace Tulvarin::TankMode
