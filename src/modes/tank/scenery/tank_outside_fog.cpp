/*
 * Keeps up to four fog banks, a thin and a dense one on each side of the road, moving along with
 * the tank. Each late frame finds the stretch of road to cover, optionally widened to what the
 * camera sees, then creates, hides or places each bank for it. Placement happens every frame, but
 * the particle system is set up again only when a bank is new, shown again or has changed
 * settings. The settings last applied are stored in the bank itself and serve as the comparison
 * for the next frame.
 */
#include "modes/tank/scenery/tank_outside_fog.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/graphics/graphic_manager.h"
#include "modes/tank/control/tank_aim_controller.h"
#include "modes/tank/control/tank_lane_layout.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/scenery/tank_quality_particles.h"
#include "modes/tank/world/tank_level_spawner.h"
#include "modes/tank/world/tank_road_scenery.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float lowOpacityFactor = 0.8f;
constexpr float mediumOpacityFactor = 0.9f;
constexpr float thinnestBox = 0.1f;  // metres
constexpr std::array<float, 3> viewportSteps{0, 0.5f, 1};

float OpacityFactor(int quality) {
    if (quality <= GraphicManager::LowQuality) return lowOpacityFactor;
    return quality == GraphicManager::MediumQuality ? mediumOpacityFactor : 1;
}

/// Zero within the usual float tolerance.
bool IsParallel(float denominator) {
    // The relative term is always below the value it is compared with, so in effect only zero and
    // the very smallest denormals count as parallel. Nearly level rays pass, and their long
    // distances are capped by the far clip.
    const float tolerance = std::max(0.000001f * std::abs(denominator), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(denominator) < tolerance;
}

/// The width of the lane strips, as the road's scenery lays them.
float LaneStripWidth(const TankGameplayManager& manager) {
    // An unset spawner or scenery, or one of another type, leads to the width of a
    // default-constructed scenery.
    const auto* spawner = dynamic_cast<const TankLevelSpawner*>(manager.spawner.Get());
    const auto* scenery = spawner ? dynamic_cast<const TankRoadScenery*>(spawner->scenery.Get()) : nullptr;
    return scenery ? scenery->laneStripWidth : TankRoadScenery{}.laneStripWidth;
}

float LengthOnView(float nearEnd, float farEnd) {
    // Rounding up to whole steps keeps the length constant through small camera movements. The
    // banks compare lengths exactly, so an unrounded length would have them set up again almost
    // every frame.
    return std::ceil((farEnd - nearEnd) / TankOutsideFog::lengthStep) * TankOutsideFog::lengthStep;
}

/// The longest that a particle of the system may live, so that a bank run ahead by it is full.
float LongestLifetime(const ParticleSystem& particles) {
    return std::max(particles.lifetime.from, particles.lifetime.to);
}

bool IsUnchanged(const TankOutsideFogBank& bank, const TankOutsideFogBank& wanted) {
    return bank.width == wanted.width && bank.length == wanted.length && bank.opacity == wanted.opacity &&
           bank.rate == wanted.rate && bank.limit == wanted.limit && bank.quality == wanted.quality &&
           bank.sizeMin == wanted.sizeMin && bank.sizeMax == wanted.sizeMax &&
           bank.densityScaling == wanted.densityScaling && bank.referenceWidth == wanted.referenceWidth &&
           bank.referenceLength == wanted.referenceLength && bank.verticalThickness == wanted.verticalThickness;
}

/// The fog only drifts sideways, and is born still.
void Calm(ParticleSystem& particles) {
    particles.motion.gravity = 0;
    particles.emission.speed = 0;
    particles.motion.velocityOverLife.y = 0;
    particles.motion.forceOverLife.y = 0;
    particles.motion.noise.strength.y = 0;
}

}  // namespace

float DistanceToGround(const Ray& ray, float groundHeight, float farClip) {
    const float denominator = ray.direction.y;
    const float distance = (groundHeight - ray.origin.y) / denominator;
    // From height 10 over ground at 0, a direction with y = -0.5 gives 20. With y = 0.5 the result
    // is -20, meaning the ground lies behind the ray, so the far clip is used. The negated
    // comparison also catches NaN.
    if (IsParallel(denominator) || !(distance > 0)) return farClip;
    return std::min(distance, farClip);
}

void TankOutsideFog::OnLateFrame() {
    // Also while the run is paused: the camera may still turn.
    const Handle<TankGameplayManager> manager = TankGameplayManager::Instance;
    // Without lanes there would be no outermost lane to place a bank beside.
    if (!manager || !manager->lanes || !manager->motor || manager->lanes->Count() == 0) return;

    const float distance = manager->motor->Distance();
    Span span{distance - minimumLength / 2, distance + minimumLength / 2};
    if (extendLengthToCamera) span = SpanOnView(*manager, span);
    const float length =
        extendLengthToCamera ? LengthOnView(span.nearEnd, span.farEnd) : std::max(minimumLength, shortestLength);
    // The centre is that of the unrounded span, so the extra length from rounding is split evenly
    // between both ends.
    const float center = (span.nearEnd + span.farEnd) / 2;

    for (const int side : {-1, 1}) {
        // Banks 0 and 1 are the left thin and dense ones, 2 and 3 the right.
        const std::size_t first = side < 0 ? 0 : 2;
        Follow(*manager, banks[first], thinFog, side, center, length);
        Follow(*manager, banks[first + 1], denseFog, side, center, length);
    }
}

void TankOutsideFog::OnDestroy() {
    for (Bank& bank : banks) {
        if (bank.go) bank.go->Destroy();
    }
}

TankOutsideFog::Span TankOutsideFog::SpanOnView(const TankGameplayManager& manager, Span span) const {
    const Handle<Camera> camera = manager.aim ? manager.aim->viewCamera : nullptr;
    if (!camera) return span;
    const TankLaneLayout& lanes = *manager.lanes;
    const float groundHeight = lanes.Point(0, 0).y;
    // Nine rays, through the corners, edge midpoints and centre of the view, can only widen the
    // given span. A ray that misses the ground counts with its point at the far clip.
    for (const float x : viewportSteps) {
        for (const float y : viewportSteps) {
            const Ray ray = camera->ScreenPointToRay(Vec2(camera->ViewportToScreenPoint({x, y, 0})));
            const float along = lanes.Distance(ray.At(DistanceToGround(ray, groundHeight, camera->farClip)));
            span.nearEnd = std::min(span.nearEnd, along - extraLengthBeyondCamera);
            span.farEnd = std::max(span.farEnd, along + extraLengthBeyondCamera);
        }
    }
    return span;
}

void TankOutsideFog::Follow(const TankGameplayManager& manager, Bank& bank, const FogBand& band, int side, float center,
                            float length) {
    // A bank made from another prefab cannot be adapted, so it is destroyed and its record
    // emptied, which makes the code below build a new one.
    if (bank.go && bank.prefab != band.prefab) {
        bank.go->Destroy();
        bank = {};
    }
    if (!band.enabled || !band.prefab) {
        // A disabled band is hidden rather than destroyed, so that it can be shown again without a
        // new instance.
        if (bank.go) bank.go->SetActive(false);
        return;
    }
    const bool isMade = !bank.go;
    // The thin band is recognised by its address, so callers must pass the member itself and not a
    // copy.
    if (isMade) MakeBank(bank, band, side, &band == &thinFog);
    // Must be read before the bank is activated. A bank that was just made or was hidden counts as
    // fresh, and is then set up and filled even if its settings are the same.
    const bool wasActive = !isMade && bank.go->IsActiveSelf();
    bank.go->SetActive(true);

    const TankLaneLayout& lanes = *manager.lanes;
    const int lane = side < 0 ? 0 : lanes.Count() - 1;
    const float fromRoad = LaneStripWidth(manager) * 0.5f + band.startDistanceFromRoad;
    const Vec3 place = lanes.Point(lane, center) + lanes.Right() * (static_cast<float>(side) * fromRoad) +
                       axis::up * band.heightAboveGround;
    bank.go->SetPose(place, LookRotation(lanes.Forward()));
    bank.go->SetLocalScale(1);
    if (bank.ps) Apply(bank, band, side, length, !wasActive);
}

void TankOutsideFog::MakeBank(Bank& bank, const FogBand& band, int side, bool thin) {
    const std::string name = std::string{side < 0 ? "Left " : "Right "} + (thin ? "Thin Fog" : "Dense Fog");
    Node& go = World::Current().Instantiate(name, *band.prefab);
    bank.go = &go;
    bank.prefab = band.prefab;
    bank.ps = go.FindInChildren<ParticleSystem>();
    // The bank scales itself, and more finely.
    if (const Handle<TankQualityParticles> quality = go.FindInChildren<TankQualityParticles>()) {
        quality->SetEnabled(false);
    }
    // Clears anything already emitted with the prefab's own settings; Apply starts the system once
    // it is configured.
    if (bank.ps) bank.ps->Stop(ParticleStop::StopEmittingAndClear);
}

void TankOutsideFog::Apply(Bank& bank, const FogBand& band, int side, float length, bool isFresh) const {
    ParticleSystem& particles = *bank.ps;
    const int quality = GraphicManager::ParticleQuality();
    const Bank wanted{.width = band.width,
                      .length = length,
                      .opacity = band.opacity * OpacityFactor(quality),
                      .rate = band.particlesPerSecond,
                      .sizeMin = particles.look.size.from,
                      .sizeMax = particles.look.size.to,
                      .limit = band.maxParticles,
                      .quality = quality,
                      .densityScaling = band.keepDensityWhenResizing,
                      .referenceWidth = band.densityReferenceWidth,
                      .referenceLength = band.densityReferenceLength,
                      .verticalThickness = band.verticalThickness};
    // Once placed, a bank that has not changed keeps its particles as they are.
    if (!isFresh && IsUnchanged(bank, wanted)) return;
    // `wanted` carries settings only, so assigning it would empty the node, particle system and
    // prefab; they are set aside and put back.
    const Handle<Node> go = bank.go;
    const Handle<ParticleSystem> ps = bank.ps;
    const Template* prefab = bank.prefab;
    bank = wanted;
    bank.go = go;
    bank.ps = ps;
    bank.prefab = prefab;

    float scale = 1;
    if (band.keepDensityWhenResizing) {
        // Count grows with area. A width of 30 against a reference of 20 gives 1.5, and a length
        // of 120 against 60 doubles that to 3. A reference length of 0 or less leaves length out,
        // and the floor of 1 prevents division by zero.
        scale = band.width / std::max(band.densityReferenceWidth, 1.0f);
        if (band.densityReferenceLength > 0) scale *= length / std::max(band.densityReferenceLength, 1.0f);
    }
    const float factor = ParticleCountFactor(quality);
    particles.startColor = particles.startColor.WithAlpha(wanted.opacity);
    particles.maxParticles = ScaledParticleLimit(band.maxParticles, scale * factor);
    particles.emission.rate = scale * factor * band.particlesPerSecond;
    Calm(particles);
    particles.look.facing = ParticleFacing::Camera;
    particles.emission.shape = EmitterShape::Box;
    // Shifting the box outward by half its width puts its inner edge at the bank's position. With
    // width 20 on the left, it spans -20 to 0, so no particle is born nearer the road.
    particles.emission.boxCenter = {static_cast<float>(side) * band.width * 0.5f, band.verticalThickness * 0.5f, 0};
    // Particles are born at least half the largest size inside each end. A length of 60 with size
    // 8 gives a box of 52, and particles at its ends reach out to 60 again.
    particles.emission.boxSize = {std::max(band.width, thinnestBox), band.verticalThickness,
                                  std::max(length - wanted.sizeMax, thinnestBox)};

    if (!particles.emission.enabled) return;
    // Running ahead by the longest lifetime makes a new bank appear already full instead of
    // building up in view. A changed length counts as a settings change too, so with the refresh
    // flag set it also restarts the bank.
    if (isFresh || refreshParticlesOnSettingsChange) particles.Simulate(LongestLifetime(particles), /*restart=*/true);
    particles.Play();
}

}  // namespace Tulvarin::TankMode
