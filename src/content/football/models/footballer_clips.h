#pragma once

#include <array>

#include "engine/animation/animation_graph.h"

/// What a footballer can play, on `HumanoidSkeleton` at life size. Times are clip seconds at rate 1.
namespace footballer_clips {

/// Metres a second over the ground of "Run" and "Back", and of "Left" and "Right", at rate 1.
inline constexpr float runStrideSpeed = 3.8f;
inline constexpr float sidestepStrideSpeed = 2.2f;

/// When the foot meets the ball, or the hands let it go; each of those clips ends `followThrough` later.
inline constexpr float passContact = 0.14f;
inline constexpr float shotContact = 0.73f;
inline constexpr float keeperThrowContact = 1.57f;
inline constexpr float throwInContact = 1.55f;
inline constexpr float followThrough = 0.18f;
/// Where a throw-in starts within "Throw": the ball already overhead, as "ThrowReady" holds it.
inline constexpr float throwInStart = 1.1f;

/// Every state that the footballer's rules play.
inline constexpr std::array<const char*, 20> states{
    "Idle",    "ThrowReady", "Run",    "Back",   "Left",    "Right", "Kick",     "Shot",  "KeeperThrow", "Throw",
    "Receive", "Knee",       "Header", "Tackle", "StandUp", "Dive",  "DiveLeft", "Block", "Catch",       "Scoop"};

/// With "Idle2" to "Idle4", the outfield player's ways of standing about.
const AnimationGraph& Outfield();
/// The same states, but the goalkeeper stands at "Idle" on his toes, ready to save.
const AnimationGraph& Goalkeeper();

}  // namespace footballer_clips
