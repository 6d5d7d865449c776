#pragma once

#include "content/synthesis/sound.h"
#include "engine/math/random.h"

/// Where the kit's chance comes from. Each recipe seeds that of its thread, so every build sounds the same.
Random& Dice();

Sound Sine(float seconds, const Contour& hertz);
Sound Saw(float seconds, const Contour& hertz);
Sound Noise(float seconds);

/// `count` grains at random moments that thin out and fade toward the end: debris, sparks, shards.
Sound Scatter(float seconds, int count, const std::function<Sound()>& grain);
