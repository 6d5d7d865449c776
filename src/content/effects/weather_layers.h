#pragma once

#include <functional>

#include "engine/particles/particle_system.h"

// The layers from which a weather rig is made: particles that fill a box around what the rig follows, each layer a
// child of the rig, emitting for as long as the rig is active.

/// Where a weather falls, in the axes of its rig: the ground under it, as wide and as deep as the view needs.
struct WeatherArea {
    Vec3 center;
    Vec3 size;
};

/// A weather rig below `rigs`, hidden until it is chosen, whose particles follow the graphics tier.
Node& AddWeatherRig(Node& rigs, const char* name, void (*build)(Node&));

/// Comes in, holds, and goes, so that no particle pops.
Curve FadeInAndOut();

/// A looping layer that emits from a box, without bouncing; `configure` sets the rest.
ParticleSystem& AddWeatherLayer(Node& weather, const char* name, const std::function<void(ParticleSystem&)>& configure);

/// Fills `area`, `height` metres up and `thickness` deep.
void FillArea(ParticleSystem& particles, const WeatherArea& area, float height, float thickness);

/// Ash from fires beyond the horizon, drifting down over `area`.
ParticleSystem& AddFallingAsh(Node& weather, const WeatherArea& area, float rate, int maxParticles);
