/*
 * Works out a particle's size and colour from its progress through life; an empty curve or list
 * leaves the birth value alone.
 */
#include "engine/particles/particle.h"

float ParticleLook::SizeOf(const Particle& particle) const {
    return sizeOverLife.IsEmpty() ? particle.size : particle.size * sizeOverLife.Evaluate(particle.Progress());
}

Color ParticleLook::ColorOf(const Particle& particle) const {
    Color color = particle.color;
    if (!colorOverLife.empty()) {
        const std::size_t last = colorOverLife.size() - 1;
        // With three tints, progress 0.75 gives place 1.5, halfway between the second and the
        // third.
        const float place = particle.Progress() * static_cast<float>(last);
        const auto before = static_cast<std::size_t>(place);
        color = color * Lerp(colorOverLife[before], colorOverLife[std::min(before + 1, last)], Repeat(place, 1));
    }
    if (!alphaOverLife.IsEmpty()) color.a *= alphaOverLife.Evaluate(particle.Progress());
    return color;
}
