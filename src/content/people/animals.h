#pragma once

#include "engine/animation/animator.h"

/// The ground speed, in metres a second, at which an animal's "run" keeps its feet from sliding.
inline constexpr float animalRunSpeed = 3;

// Each adds a child "Model" that stands on the parent's origin and faces +z, with the states "idle" and "run".
Animator& AddGazelleModel(Node& parent);
Animator& AddFoxModel(Node& parent);
