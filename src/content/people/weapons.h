#pragma once

#include "content/kits/models.h"

/// A gun at life size, with its grip on the origin and its barrel along +z. All have their forestock, magazine and
/// butt in the same places, so that one set of clips serves them all.
struct Weapon {
    Model model;
    Vec3 muzzle;
};

namespace weapons {

const Weapon& ScopedRifle();
const Weapon& Carbine();
const Weapon& AssaultRifle();
const Weapon& MachineGun();
/// Its muzzle is the front of the tube.
const Weapon& Bazooka();
/// The head of the rocket in a loaded bazooka, about the muzzle, along +z.
const Mesh& LoadedRocket();

}  // namespace weapons
