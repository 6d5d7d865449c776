#pragma once

#include <array>

#include "engine/particles/particle_system.h"

class Camera;

namespace Tulvarin::TankMode {

class TankGameplayManager;

/// One band of fog on each side of the road.
struct TankOutsideFogBand {
    bool enabled = true;
    const Template* prefab = nullptr;     // a particle system, built by a template that lives as long as the game
    float startDistanceFromRoad = 1;      // metres from the outer lane strip's edge to the bank
    float width = 5;                      // metres away from the road
    float heightAboveGround = 0.35f;      // metres, of the bank's base
    float verticalThickness = 2;          // metres, of the box that it fills
    float opacity = 0.08f;                // of its particles at the highest tier
    float particlesPerSecond = 4;         // at the highest tier and the reference width
    int maxParticles = 60;                // likewise
    bool keepDensityWhenResizing = true;  // scale the rate and the limit with `width`
    float densityReferenceWidth = 6;      // metres, at which the rate and the limit apply as they stand
    /// Metres of bank at which the rate and the limit apply as they stand, so that a longer bank is as thick;
    /// 0 leaves them to the width alone.
    float densityReferenceLength = 0;
};

/// The particles last applied to one live bank.
struct TankOutsideFogBank {
    Handle<Node> go;
    const Template* prefab = nullptr;
    Handle<ParticleSystem> ps;
    float width = -1;  // none yet, so that the first frame applies
    float length = 0;
    float opacity = 0;
    float rate = 0;
    float sizeMin = 0;
    float sizeMax = 0;
    int limit = 0;
    int quality = -1;
    bool densityScaling = false;
    float referenceWidth = 0;
    float referenceLength = 0;
    float verticalThickness = 0;
};

/// Hides the edges of the streamed world behind low banks of fog on both sides of the road: on each side a thin bank
/// next to the road and a dense one beyond it. They travel with the tank, reach along the road over all that the camera
/// sees, and scale their particles to the graphics tier. It needs no caller.
class TankOutsideFog final : public Component {
public:
    using FogBand = TankOutsideFogBand;
    using Bank = TankOutsideFogBank;

    static constexpr float lengthStep = 20;      // metres: a bank's length changes only by whole steps
    static constexpr float shortestLength = 10;  // metres, without the camera

    FogBand thinFog;
    FogBand denseFog{.startDistanceFromRoad = 6,
                     .width = 75,
                     .verticalThickness = 4,
                     .opacity = 0.32f,
                     .particlesPerSecond = 20,
                     .maxParticles = 480,
                     .densityReferenceWidth = 75};
    float minimumLength = 180;  // metres along the road, and all of it without the camera
    bool extendLengthToCamera = true;
    float extraLengthBeyondCamera = 12;            // metres beyond the view at both ends
    bool refreshParticlesOnSettingsChange = true;  // fill a bank at once whenever its settings change
    /// Left thin, left dense, right thin, right dense.
    std::array<Bank, 4> banks;

protected:
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    /// Down the road, in metres.
    struct Span {
        float nearEnd;
        float farEnd;
    };

    Span SpanOnView(const TankGameplayManager& manager, Span span) const;
    void Follow(const TankGameplayManager& manager, Bank& bank, const FogBand& band, int side, float center,
                float length);
    static void MakeBank(Bank& bank, const FogBand& band, int side, bool thin);
    void Apply(Bank& bank, const FogBand& band, int side, float length, bool isFresh) const;
};

/// Where a ray from the camera meets a level plane, in metres along it: the far clip when it never does ahead.
float DistanceToGround(const Ray& ray, float groundHeight, float farClip);

}  // namespace Tulvarin::TankMode
