#pragma once

class PrefabsSO;

/// The tank mode's pooled things, each under its key, which is also its `prefabName`: the enemies of the road and its
/// mines, the shells and bullets, and the flashes and blasts.
void RegisterTankTemplates(PrefabsSO& prefabs);
