#pragma once

#include "engine/particles/particle_system.h"

namespace Tulvarin::TankMode {

/// The share of their particles that effects keep at a graphics tier: 0.35 at the lowest, 0.65 at the middle one, all
/// at the highest.
float ParticleCountFactor(int quality);
/// `count` times `factor`, rounded to nearest with ties to even, and at least 1.
int ScaledParticleLimit(int count, float factor);

/// Scales the particle limits and emission rates of every particle system under its node, and optionally the opacity of
/// their constant start colours, to the graphics tier, and follows the tier when it changes. Each application starts
/// from the systems as they were when it woke, so nothing compounds.
class TankQualityParticles final : public Component {
public:
    float lowQualityOpacity = 1;     // on the start colour's alpha, at the lowest tier
    float mediumQualityOpacity = 1;  // likewise at the middle tier

    void ApplyQuality(int quality);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A system as its template had it.
    struct Recorded {
        Handle<ParticleSystem> particles;
        Color color;
        bool isConstantColor = false;
        int limit = 0;
        float rate = 0;          // a second
        float distanceRate = 0;  // a metre
    };

    float OpacityFactor(int quality) const;

    std::vector<Recorded> recorded;
};

}  // namespace Tulvarin::TankMode
