#pragma once

// The order of the zombie run's late frames, which must run as a chain: the laser poses the avatar's arms and settles
// the knife, the zombies then pose their weapon arms, the rounds fly from the posed muzzles, and the camera follows
// last. Lower runs earlier.
inline constexpr int zombieLateOrderLaser = 100;
inline constexpr int zombieLateOrderZombieArms = 200;
inline constexpr int zombieLateOrderRounds = 300;
inline constexpr int zombieLateOrderCamera = 400;
