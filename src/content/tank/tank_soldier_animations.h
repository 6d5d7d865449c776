#pragma once

#include "engine/animation/animation_graph.h"

/// What the road's men on foot play, made from the fortress's soldier clips. The states and parameters are the ones
/// that the tank mode's human presentation names.
namespace tank_animations {

// States
inline constexpr const char* moveNormal = "Move Normal";  // standing at "Move Y" 0, running at 2
inline constexpr const char* moveAim = "Move Aim";        // standing, gun up
inline constexpr const char* shoot = "Shoot";             // 0.83 s at speed 1
inline constexpr const char* reload = "Reload";           // 5.333 s at speed 1

inline constexpr float shootSeconds = 0.83f;
inline constexpr float launchSeconds = 0.18f;  // into the shot, when the round leaves: the kick follows at once
inline constexpr float reloadSeconds = 5.333333f;

/// A graph whose run keeps its feet on the ground at `groundSpeed` metres a second. Made once for each speed asked.
const AnimationGraph& Soldier(float groundSpeed);

/// `clip` played to a new clock. Each key of `newToOld` pairs a time of the new clip with one of the old, in rising
/// order of both, beginning at 0; between keys the old clip runs evenly, and two keys with the same old time hold it.
AnimationClip Retimed(const AnimationClip& clip, const std::vector<Vec2>& newToOld);

}  // namespace tank_animations
