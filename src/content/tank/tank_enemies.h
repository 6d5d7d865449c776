#pragma once

class PrefabsSO;

/// The enemies of the road, its mines and the marker over an enemy about to fire, each under its key in `tank_keys`.
void RegisterTankEnemyTemplates(PrefabsSO& prefabs);
