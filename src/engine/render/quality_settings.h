#pragma once

#include "engine/scene/system.h"

/// The settings of the passes that draw the world. The interface is always drawn at full resolution.
struct PipelineSettings {
    int multisampling = 4;  // 1 is off
    float renderScale = 1;
    float shadowDistance = 100;  // metres beyond the nearest ground in view
    int additionalLights = 4;    // point lights at once
};

/// How finely the world is drawn. A change shows in the next frame.
class QualitySettings final : public System {
public:
    bool shadows = true;
    float lodBias = 2;    // multiplies the distances at which meshes get simpler or vanish
    int mipmapLimit = 0;  // each step halves the resolution of sprites in the world
    PipelineSettings pipeline;
};
