#pragma once

#include "engine/animation/animation_graph.h"

/// What the avatar and the zombies of a zombie run can play, on `HumanoidSkeleton` at life size.
namespace zombie_clips {

/// Metres a second over the ground of the avatar's walk and run at rate 1.
inline constexpr float avatarWalkSpeed = 1.7f;
inline constexpr float avatarRunSpeed = 4.5f;
/// Of each of the zombie's five walks at rate 1.
inline constexpr float zombieWalkSpeeds[] = {0.534f, 0.518f, 0.533f, 0.49f, 1.154f};
/// The share of the attack clips that one bite plays, in clip seconds.
inline constexpr float attackWindowStart = 0.44f;
inline constexpr float attackWindowEnd = 1.58f;

/// Base: "Aim", "Walk" and "Run" (two-dimensional on "MoveX" and "MoveZ", at "LocomotionRate"), "Briefing Salute" and
/// "Die" (at "Rate"). "Upper Actions", over the spine and all above it: "Shoot", "Reload", "Left", "Right" (at "Rate").
const AnimationGraph& Avatar();
/// The five idles and five walks, "Rise", "Attack", "Attack B", "Slash", "Slash B", "Aim Gun", "Fire Gun", "Kneel"
/// and "Feed".
const AnimationGraph& Zombie();

}  // namespace zombie_clips
