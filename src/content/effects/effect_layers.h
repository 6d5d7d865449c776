#pragma once

#include "engine/particles/particle_system.h"

// The layers from which the effects in the world are put together. Each adds a child to an effect's node and answers
// with its system, for adjusting. Sizes are metres, and are meant to be read from 60 m away.

inline constexpr Between anyAngle{0, 360};

/// Particles thrown out at once, around the effect's +z.
struct Spray {
    int count = 1;
    Between spread{0, 180};  // degrees from +z
    Between speed = 0;
    Between size = 1;
    Between lifetime = 1;
    std::vector<Color> palette;
};

/// A child whose system only starts its layers, and waits to be played.
ParticleSystem& AddEffect(Node& parent, std::string name, Quat rotation = {});
ParticleSystem& AddLayer(Node& effect, std::string name, const Spray& spray, const ParticleLook& look);

/// A white-hot star, for a few frames. Its coloured rim sets it off from bright ground.
void AddFlash(Node& effect, float size, Color rim, float seconds = 0.12f);
/// Lights the surroundings, and dies away.
void AddGlare(Node& effect, Vec3 position, float range, float intensity, float seconds);
ParticleSystem& AddRing(Node& effect, float size, Color color, float seconds);
ParticleSystem& AddSparks(Node& effect, const Spray& spray);
/// Balls of dust or smoke that swell, slow down and shrink away.
ParticleSystem& AddPuffs(Node& effect, const Spray& spray);
/// Puffs of pale sand, too softly shaded to be taken for stones. They have their own palette.
ParticleSystem& AddDust(Node& effect, Spray spray);
/// Solid bits that fall and bounce.
ParticleSystem& AddDebris(Node& effect, const Spray& spray);
/// Flat bits that tumble and drift down.
ParticleSystem& AddFlutter(Node& effect, const Spray& spray, const Mesh& shape);
/// A mark on the ground below the effect, which fades.
ParticleSystem& AddStain(Node& effect, float size, Color color, float seconds);

// Shapes of a value over a particle's life
Curve Falling();
Curve SwellAndShrink();
Curve HoldAndVanish();
Curve FastThenSlow();
