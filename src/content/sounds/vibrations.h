/*
 * Declares functions that each return a pattern by value, so a caller holds its own copy and can
 * change it without affecting another's.
 */
#pragma once

#include "engine/platform/haptics.h"

/// The haptic pattern that goes with each sound of the same name.
namespace vibrations {

HapticPattern Error();
HapticPattern Unlock();
HapticPattern Upgrade();
// The sounds tell adding a coin from removing one; here a single pattern stands for coins.
HapticPattern Coin();

HapticPattern RifleShot();
HapticPattern ShotNotReady();
HapticPattern StillReloading();
HapticPattern DryFire();
HapticPattern Reload();
HapticPattern ReloadGrab();
HapticPattern ReloadAttach();
HapticPattern HeroHit();
// This one has no namesake among the sounds.
HapticPattern HeroDeath();

HapticPattern EnemyHit();
HapticPattern CoverHit();
HapticPattern BarrelExplosion();
HapticPattern MissileLaunch();
HapticPattern MissileExplosion();
HapticPattern BottleHit();

HapticPattern MultiplierUp();
HapticPattern MultiplierDown();
HapticPattern MagazineWon();
HapticPattern MagazineCounted();
HapticPattern TimeAdded();
HapticPattern MissileAim();
HapticPattern MissileConfirm();

}  // namespace vibrations
