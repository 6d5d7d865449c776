#pragma once

#include "modes/round/round_ammunition.h"

class Node;
class UINoBulletEnd;

/// Hidden until the round shows it. Its coins need the scene's reward layer.
UINoBulletEnd& AddAmmoOffer(Node& scene, Handle<IRoundAmmunition> magazine);
