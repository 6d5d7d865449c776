#pragma once

#include "engine/particles/particle_system.h"

/// Colours the layers of one effect together.
class ParticleColorManager : public Component {
public:
    std::vector<Handle<ParticleSystem>> particleSystems;

    void Initialize(Color color);
};

/// The scene's ground, for particles to bounce off.
class GroundCollisionInstance : public Component {
public:
    static inline Handle<GroundCollisionInstance> Instance;

    Handle<Node> groundT;

    Handle<Node> GetGround() const { return groundT; }

protected:
    void OnWake() override { Instance = this; }
    void OnDestroy() override { Instance = nullptr; }
};

/// Has a system's particles bounce off the scene's ground, if it names one.
class ParticleSetCollision : public Component {
public:
    Handle<ParticleSystem> particleSystem;

protected:
    void OnWake() override;
};
