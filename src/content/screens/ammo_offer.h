#pragma once

#include "modes/round/fortress_bindings.h"

class Node;
class UINoBulletEnd;

/// Hidden until the round shows it. Its coins need the scene's reward layer.
UINoBulletEnd& AddAmmoOffer(Node& scene, Handle<IMagazine> magazine);
