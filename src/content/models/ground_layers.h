#pragma once

/// The heights, in metres, of the flat things that lie on the ground, far enough apart not to flicker.
namespace ground_layers {
inline constexpr float step = 0.012f;
inline constexpr float soil = -4 * step;
inline constexpr float drift = -3 * step;
inline constexpr float meadow = -2 * step;  // and one step more for its green heart
inline constexpr float track = 0;
inline constexpr float footing = step;
inline constexpr float marking = 3 * step;
}  // namespace ground_layers
