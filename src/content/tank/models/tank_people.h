#pragma once

#include "content/people/person.h"

/// The road's men on foot are the fortress's humans, drawn at the fortress's scale to be read from the tank's high
/// camera. Each comes in its own outfit, posed by `graph`.
Person AddTankSoldierModel(Node& parent, const AnimationGraph& graph);

struct TankBazookaModel {
    Person person;
    Handle<Node> loadedRocket;  // on the gun's muzzle, shown while loaded
};

TankBazookaModel AddTankBazookaModel(Node& parent, const AnimationGraph& graph);
