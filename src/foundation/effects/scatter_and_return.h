#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"

/// Drives a particle system by hand: each particle leaves a surface, flies outward, comes back to the centre and hovers
/// there. The system should emit nothing by itself. Times are seconds, and a variation is a share either way.
class ScatterAndReturn : public Component {
public:
    Handle<MeshRenderer> sourceMeshFilter;
    std::vector<Handle<Node>> spawnTransforms;  // used in place of the mesh; with neither, a ball around the node is
    int particleCount = 300;
    bool loop = true;
    bool playOnStart = true;
    float globalTimeScale = 1;  // of the hovering alone
    float scatterTime = 0.6f;
    float returnTime = 1;
    float wiggleTime = 0.6f;
    float timeVariation = 0.25f;
    float scatterAmount = 1.5f;
    float scatterVariation = 0.4f;
    float wiggleAmplitude = 0.05f;
    float wiggleAmpVariation = 0.5f;
    float wiggleFrequency = 2;
    float wiggleFreqVariation = 0.4f;
    Handle<Node> centerTransform;  // its own node when unset
    Curve ease = Curve::EaseInOut();
    float particleStartSize = 0.05f;
    Handle<ParticleSystem> ps;
    Handle<ParticleSystem> ps2;  // only takes the colour

    void PlayEffect();
    void PlayEffectWithMesh(Handle<MeshRenderer> source, Color color);
    /// The particles in the air finish their flights.
    void StopEffect();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    struct Flight {
        Vec3 start;
        Vec3 peak;
        float scatterDuration = 0;
        float returnDuration = 0;
        float wiggleDuration = 0;
        float wiggleAmplitude = 0;
        float wiggleFrequency = 0;
        float wigglePhase = 0;

        float Lifetime() const { return scatterDuration + returnDuration + wiggleDuration; }
    };

    void SampleSourceMesh();
    Vec3 DrawPointOnMesh() const;
    Vec3 DrawStart() const;
    Flight DrawFlight() const;
    Vec3 PositionAt(const Flight& flight, float age) const;
    Vec3 Wiggle(const Flight& flight) const;

    std::vector<Flight> flights;
    Mesh sampledMesh;
    std::vector<float> triCumAreas;
    bool running = false;
};
