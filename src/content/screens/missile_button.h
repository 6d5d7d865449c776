#pragma once

#include "content/ui/sprites.h"
#include "modes/round/ui_missile.h"

class UISetLeftHand;

/// The button among `controls`, on the side away from the shooting thumb, and its marker in the scene. Its tag shows
/// the price in `ammunition`. The scene sets the binding of the mode that pays for it before the button wakes.
UIMissile& AddMissileButton(Node& scene, Node& controls, UISetLeftHand& handedness, const Sprite& ammunition);
