#pragma once

#include <string>
#include <vector>

#include "content/kits/models.h"
#include "modes/zombie/enemy/zombie_enemy_profile.h"

/// The meshes of a zombie run's people and what they hold, at life size, skinned to `HumanoidSkeleton` where they bend.
namespace zombie_looks {

/// The survivor, in a weathered jacket with a pack, without the right hand, which the avatar wears apart.
const Model& Survivor();
/// In the right hand's space: a fist about a pistol's grip, and the flat hand of a salute.
const Mesh& SurvivorFist();
const Mesh& SurvivorSaluteHand();

/// One look of a kind of zombie: head, clothes and limbs skinned as one mesh, drawn at once.
struct ZombieLook {
    std::string name;  // also the name of its skinned part, which the outfit names as head, body and legs alike
    ZombieKind kind = ZombieKind::Biter;
    Model whole;
    Vec3 headCenter;  // of the hit capsule, in the head bone's space
    float headHeight = 0.36f;
    float headRadius = 0.155f;  // the head is a third of a metre across
};
/// Every look of every kind, made on first use.
const std::vector<ZombieLook>& ZombieLooks();

// Held in the right fist. Each model's origin is where the fist closes on it.

/// Barrel along -x, top along +y.
const Model& Pistol();
inline constexpr Vec3 pistolMuzzle{-0.178f, 0.046f, 0};
inline constexpr Vec3 pistolEmitter{-0.12f, 0.002f, 0};  // the sight, under the barrel
/// Blade along -y.
const Model& Knife();
inline constexpr Vec3 knifeTip{0, -0.28f, 0};
const Model& Machete();
/// Neck along +y.
const Model& Bottle();
inline constexpr Vec3 bottleWick{0, 0.17f, 0};

}  // namespace zombie_looks
