#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"

enum class TimeOfDay { Morning, Noon, Sunset, Moonlit };

/// The sun, the sky and the fog of one light rig.
struct LightRigLook {
    const char* name;
    Vec2 sunPitchAndYaw;  // degrees
    Color sun;
    float sunIntensity;
    Color ambientSky;
    Color ambientGround;
    Color sky;
    Color fog;
    Vec2 fogStartAndEnd;  // metres from the camera
};

/// The look of the fortress's rig for that hour.
const LightRigLook& LookOf(TimeOfDay time);

/// A child with the sun, the sky and the fog of that hour, and at night the fortress's lantern.
Node& AddLightRig(Node& parent, TimeOfDay time);
/// A child lit so, with nothing more.
Node& AddLightRig(Node& parent, const LightRigLook& look);
/// One for each time of day, in their order. Only the first is active.
std::vector<Handle<Node>> AddLightRigs(Node& parent);
