#pragma once

#include "content/screens/play_hud.h"
#include "modes/round/fortress_bindings.h"

class UIMissile;

/// The button among the controls, on the side away from the shooting thumb, and its marker in the scene.
UIMissile& AddMissileButton(Node& scene, const PlayHud& hud, Handle<IMagazine> magazine);
