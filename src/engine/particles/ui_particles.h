#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/graphic.h"

/// Draws flat particles among the interface, around its node's pivot: those of the systems on its node and below it.
/// They must be `overInterface`, and simulate in local space. A tumbling shape flips over like a scrap of paper.
class UIParticles final : public Graphic {
public:
    void Draw(Batch2D& batch) const override;

private:
    void DrawParticle(Batch2D& batch, const Particle& particle, const ParticleLook& look) const;
};
