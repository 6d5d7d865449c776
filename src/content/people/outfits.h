#pragma once

#include "content/kits/models.h"

/// The humanoid in each set of clothes and gear, skinned to `HumanoidSkeleton`.
namespace outfits {

/// Green, with a chequered scarf and a pack: made to be seen from behind.
const Model& Hero();
/// Slight, in sky blue, with a peaked cap and bare arms.
const Model& WeakEnemy();
/// Deep blue, with a round helmet and a vest.
const Model& NormalEnemy();
/// Broad, in black and violet armour, with a lit visor.
const Model& HardEnemy();

/// The tank road's rifleman: teal, with a helmet, a vest and a small pack.
const Model& TankSoldier();
/// Broad, in violet, with goggles, a yellow scarf and two rockets on his back.
const Model& TankBazooka();

}  // namespace outfits
