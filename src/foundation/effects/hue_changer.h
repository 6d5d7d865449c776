#pragma once

#include "engine/scene/node.h"

class Image;
class ParticleSystem;

/// Runs an image's colour, and that of new particles, through the rainbow.
class HueChanger : public Component {
public:
    Handle<Image> image;    // its node's own when unset
    float hueSpeed = 0.1f;  // rounds a second
    float saturation = 1;
    float brightness = 1;
    Handle<ParticleSystem> particle;
    float particleHueOffset = 1;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void Apply() const;

    float hue = 0;
};
