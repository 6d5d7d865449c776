#pragma once

#include "content/kits/models.h"

/// The footballer's skin: one mesh for both sides, on `HumanoidSkeleton`, whose shirt, shorts and socks are white and
/// take their colours from the kit's texture. The texture is laid out in bands of v, each the whole width of u, and
/// repeats across u, since every band but the bare one is wrapped round what it dresses.
///
/// Within a band, its top is the sleeve's shoulder, the shorts' waist and the socks' top; its bottom the cuff, the
/// hem and the ankle. Round each limb, u = 0.5 faces forward and 0.75 outward; round the trunk, the shorts' sides
/// are at 0.75 too.
namespace footballer_body {

struct Band {
    float bottom = 0;
    float top = 0;
};

// From the bottom of the texture up.
inline constexpr Band bare{0, 0.125f};  // white, under the skin, the hair and the boots
inline constexpr Band socks{0.125f, 0.25f};
inline constexpr Band shorts{0.25f, 0.375f};
inline constexpr Band sleeves{0.375f, 0.5f};
inline constexpr Band torso{0.5f, 1};

/// Heights at rest of the shirt's hem and collar, the torso band's bottom and top.
inline constexpr float hemHeight = 0.94f;
inline constexpr float collarHeight = 1.43f;

/// Where a point of the shirt at rest lies on the texture. `degrees` turn round the trunk from the front toward the
/// right side, so the middle of the back is 180, and seen from behind u grows to the right.
Vec2 TorsoPoint(float degrees, float height);

/// At the two levels of detail.
const Model& Skin();

/// A flat ring round the feet, white, to be coloured by its material.
const Mesh& TeamMarker();

}  // namespace footballer_body
