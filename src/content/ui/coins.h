#pragma once

#include "foundation/rewards/particle_ui_text_updater.h"

class PrefabsSO;

/// Where the balance stands on every screen that shows it.
inline const Placement balancePlace = At(anchors::topRight, {-210, -100}, {340, 104});

/// A coin and a number that counts and pulses. The parent of the counter's node is the whole plate.
ParticleUITextUpdater& AddCoinCounter(Node& parent, const Placement& placement = balancePlace);

/// The canvas over which coins fly. A scene that pays or charges needs one.
void AddRewardLayer(Node& scene);

void RegisterRewardTemplates(PrefabsSO& prefabs);
