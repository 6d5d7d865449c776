#pragma once

class PrefabsSO;

/// The tank mode's pooled things, each under its key, which is also its `prefabName`: the enemies of the road and its
/// mines, the shells and bullets, and the flashes and blasts. A man's hit and the look of the attack warning are the
/// fortress's: its effect and HUD templates must be registered in the same registry too.
void RegisterTankTemplates(PrefabsSO& prefabs);
