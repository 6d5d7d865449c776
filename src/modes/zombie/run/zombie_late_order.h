#pragma once

/// The zombie mode's chain of late frames, in the order in which they must run each frame: the laser sight poses the
/// avatar's arms and resolves the knife's contact, each zombie then poses its weapon arm, the rounds fly from where
/// the arms left the guns, and the camera follows last. Components of the chain set `lateOrder` to these.
struct ZombieLateOrder {
    static constexpr int laser = 100;
    static constexpr int zombieArms = 200;
    static constexpr int rounds = 300;
    static constexpr int camera = 400;
};
