#pragma once

#include "content/kits/models.h"

/// Plants, stones and patches of soil, each standing on the origin. A seed picks one of many alike.
namespace pieces {

/// A flat round patch with a wavy edge.
Form Blob(Vec2 radii, Color middle, Color edge, int seed, int corners = 18);
/// The trodden earth under a prop, darkest in the middle, which seats it on the ground.
Form Footing(Vec2 radii, int seed);
Form Stone(Vec3 size, int seed, int detail = 0);
/// Small stones strewn about an ellipse.
Form Rubble(Vec2 radii, int count, Color color, int seed);
Form Tuft(float height, Color root, Color tip, int seed);
Form Flowers(Color petals, int seed);
Form Bush(float size, int seed);
/// Its crown hangs `lean` metres toward +x.
Form Palm(float height, float lean, int seed, Detail detail);
Form Cypress(float height, int seed);
/// A flat-topped hill of banded rock.
Form Mesa(Vec3 size, int seed);

}  // namespace pieces
