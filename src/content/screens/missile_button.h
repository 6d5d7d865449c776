#pragma once

#include "content/screens/play_hud.h"
#include "modes/round/ui_missile.h"

/// The button among the controls, on the side away from the shooting thumb, and its marker in the scene. The scene
/// sets the binding of the mode that pays for it before the button wakes.
UIMissile& AddMissileButton(Node& scene, const PlayHud& hud);
