#pragma once

#include "modes/round/ui_set_left_hand.h"

/// The tank's handedness switch, over the score, the shell widget and the missile button that its scene lists. It also
/// marks the shooting area: a press anywhere under it steers and fires the tank as a press on the open road would.
class TankUISetLeftHand final : public UISetLeftHand {};
