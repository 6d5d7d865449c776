#pragma once

#include "engine/render/camera.h"

/// The desert under a camera placed as the fortress's is. The keys 0, 1 and 2 choose the graphics tier, and F1 to F4
/// the time of day.
Camera& AddFortressView(Node& scene);
