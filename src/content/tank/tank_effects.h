#pragma once

class PrefabsSO;

/// The tank mode's shots, and the flashes and blasts that play once and go back to their pools, each under its key in
/// `tank_keys`. A man's hit is the fortress's, which the fortress registers.
void RegisterTankShotTemplates(PrefabsSO& prefabs);
void RegisterTankEffectTemplates(PrefabsSO& prefabs);
