#pragma once

#include "content/sounds/sounds.h"

// What the tank mode sounds like. The score's ring, streak and reward sounds are the fortress's, so that the two
// modes count alike.
namespace tank_sounds {
SoundSetting Cannon();                  // the tank's main gun, over the muzzle's report
SoundSetting MachineGun();              // one volley of the two guns; it repeats ten times a second
SoundSettingMulti MuzzleReport();       // any cannon's flash on the road, the enemies' included
SoundSettingMulti ShellExplosion();     // a shell's or a mine's blast on the road
SoundSettingMulti TankExplosion();      // an enemy tank or the player's own destroyed
SoundSettingMulti FortressExplosion();  // a fortress brought down
SoundSettingMulti BulletHitMan();       // a bullet strikes a man on foot
AudioClips DeathCries();
}  // namespace tank_sounds
