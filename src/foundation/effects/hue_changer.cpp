/*
 * Moves a hue round the colour circle and applies it to an image and to a particle system's start
 * colour. The hue begins at the image's own colour; alpha is kept throughout.
 */
#include "foundation/effects/hue_changer.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace {

/// From 0 to 1, red at both ends; 0 for a grey.
float HueOf(Color color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    if (low == high) return 0;
    // Red lies at 0, green at 2 and blue at 4. The later tests win a tie, so yellow counts from
    // red and gives 1. Magenta gives -1, which Repeat turns into a hue of 5/6.
    float sixths = 4 + (color.r - color.g) / (high - low);
    if (high == color.g) sixths = 2 + (color.b - color.r) / (high - low);
    if (high == color.r) sixths = (color.g - color.b) / (high - low);
    return Repeat(sixths / 6, 1);
}

Color FromHue(float hue, float saturation, float brightness, float alpha) {
    const auto channel = [&](float peak) {
        // Distance round the circle from this channel's peak, 0 to 3. Up to 1 the channel is full,
        // from 2 on it is lowest: a hue of 0.5 has red 3 away, green and blue 1 away, which is
        // cyan.
        const float sixthsAway = std::abs(Repeat((hue * 6 - peak) + 3, 6) - 3);
        return brightness * (1 - saturation * Clamp01(sixthsAway - 1));
    };
    return {channel(0), channel(2), channel(4), alpha};
}

}  // namespace

void HueChanger::OnWake() {
    if (!image) image = GetNode().Get<Image>();
    hue = HueOf(image->color);
    Apply();
}

void HueChanger::OnFrame() {
    hue = Repeat(hue + hueSpeed * Time().Delta(), 1);
    Apply();
}

void HueChanger::Apply() const {
    if (image) image->color = FromHue(hue, saturation, brightness, image->color.a);
    if (particle)
        particle->startColor = FromHue(hue + particleHueOffset, saturation, brightness, particle->startColor.a);
}
