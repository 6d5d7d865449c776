/*
 * Scales particle systems to the graphics tier by one shared count factor and, for constant start
 * colours, an opacity factor. Waking records the limits, rates and colours found below the node,
 * and ApplyQuality multiplies those records into the live systems. Enabling subscribes to tier
 * changes and disabling ends that, so a disabled component keeps the last amounts applied.
 */
#include "modes/tank/scenery/tank_quality_particles.h"

#include "foundation/graphics/graphic_manager.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float lowCountFactor = 0.35f;
constexpr float mediumCountFactor = 0.65f;

}  // namespace

// A tier below the lowest counts as the lowest, and one above the middle keeps the full count.
float ParticleCountFactor(int quality) {
    if (quality <= GraphicManager::LowQuality) return lowCountFactor;
    return quality == GraphicManager::MediumQuality ? mediumCountFactor : 1;
}

// A limit of 60 at the middle tier becomes 39; a limit of 1 at the lowest gives 0.35, which rounds
// to 0 and is raised to 1.
int ScaledParticleLimit(int count, float factor) {
    // In single precision, as the tiers are given: 10 × 0.35 is then exactly 3.5, which rounds to 4.
    const float scaled = static_cast<float>(count) * factor;
    return std::max(RoundToInt(scaled), 1);
}

void TankQualityParticles::ApplyQuality(int quality) {
    const float factor = ParticleCountFactor(quality);
    const float opacity = OpacityFactor(quality);
    for (const Recorded& system : recorded) {
        if (!system.particles) continue;
        ParticleSystem& particles = *system.particles;
        particles.maxParticles = ScaledParticleLimit(system.limit, factor);
        if (system.isConstantColor) particles.startColor = system.color.WithAlpha(system.color.a * opacity);
        // The rates shrink by the same factor as the limit, but without a floor: a rate of 20
        // becomes 7 at the lowest tier, and 0 stays 0.
        particles.emission.rate = factor * system.rate;
        particles.emission.ratePerMetre = factor * system.distanceRate;
    }
}

void TankQualityParticles::OnWake() {
    // Taken once, so a system added below the node later is not scaled.
    for (const Handle<ParticleSystem>& particles : GetNode().FindAllInChildren<ParticleSystem>()) {
        recorded.push_back({.particles = particles,
                            .color = particles->startColor,
                            .isConstantColor = particles->startColorMode == StartColorMode::Constant,
                            .limit = particles->maxParticles,
                            .rate = particles->emission.rate,
                            .distanceRate = particles->emission.ratePerMetre});
    }
}

void TankQualityParticles::OnEnable() {
    GraphicManager::ParticleQualityChanged().Subscribe(*this, &TankQualityParticles::ApplyQuality);
    // Catches up with a tier that changed while the component was not subscribed.
    ApplyQuality(GraphicManager::ParticleQuality());
}

void TankQualityParticles::OnDisable() {
    GraphicManager::ParticleQualityChanged().Unsubscribe(*this);
}

float TankQualityParticles::OpacityFactor(int quality) const {
    if (quality <= GraphicManager::LowQuality) return lowQualityOpacity;
    return quality == GraphicManager::MediumQuality ? mediumQualityOpacity : 1;
}

}  // namespace Tulvarin::TankMode
