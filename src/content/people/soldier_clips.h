#pragma once

#include "engine/animation/animation_graph.h"
#include "engine/math/curve.h"

/// What the hero and the enemies of the fortress can play.
namespace animations {

// States
inline constexpr const char* aim = "Aim";
inline constexpr const char* shoot = "Shoot";
inline constexpr const char* reload = "Reload";
inline constexpr const char* idle = "Idle";
inline constexpr const char* run = "Run";
inline constexpr const char* takeCover = "Take Cover";

// Parameters
inline constexpr const char* shootSpeed = "Shoot Speed";
inline constexpr const char* reloadSpeed = "Reload Speed";
inline constexpr const char* runSpeed = "MoveX";  // metres a second over the ground

/// `aim`, with the barrel over the model's origin and along +z; `shoot` and `reload` return to it.
const AnimationGraph& Hero();
/// `idle` (upright and aiming), `run` and `takeCover`; `shoot` returns to `idle`.
const AnimationGraph& Enemy();

// From the seconds that the hero's action is to last, to the speed at which its clip does.
Curve ShootSpeedCurve();
Curve ReloadSpeedCurve();

}  // namespace animations
