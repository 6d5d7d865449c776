#pragma once

#include "content/kits/form.h"

/// The playing surface of the stadium and what stands on it: the grass, the lines, the nets and the corner flags.
/// The pitch is 68 × 105 m, centred on the origin, with its goals at z = ±52.5.
namespace pitch_surface {

inline constexpr float halfWidth = 34;
inline constexpr float halfLength = 52.5f;
inline constexpr float goalHalfWidth = 3.66f;  // to the inside of the posts
inline constexpr float goalHeight = 2.44f;
/// Where the advertising boards stand, and so where the grass ends.
inline constexpr float boardX = 39;
inline constexpr float boardZ = 58.5f;

/// The grass out to the boards, in mown stripes across the pitch.
Form Turf();
/// The white lines, a little over the grass so that they never flicker.
Form Markings();
/// A flag on each corner.
Form CornerFlags();
/// The net behind the +z goal, 1.5 m deep and bellying in at mid-height, and the frame that holds it up.
Form Net();

}  // namespace pitch_surface
