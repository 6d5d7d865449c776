#pragma once

#include "engine/render/mesh.h"

/// The white shapes that particles are made of, each about one unit across.
namespace shapes {

// Flat, in the x-y plane
const Mesh& Glow();
/// A soft blot of eight triangles, cheap enough for banks of fog and haze a thousand strong.
const Mesh& Haze();
const Mesh& Disc();
const Mesh& Ring();
/// The ragged spikes of a bang.
const Mesh& Burst();
const Mesh& Star();
const Mesh& Twinkle();
/// Pointed at both ends, along y.
const Mesh& Spark();
const Mesh& Scrap();
const Mesh& Shard();
const Mesh& Arrow();

// Solid
const Mesh& Puff();
/// A rounder puff, for the large clouds of an explosion.
const Mesh& Billow();
const Mesh& Chip();

}  // namespace shapes
