/*
 * Draws a flight plan for each particle, emits them all at once, and then overwrites their
 * positions every frame from plan and age. A particle's serial is the index of its flight. Starts
 * come from given nodes, else from a mesh sampled evenly by area, else from a ball, so a mesh must
 * be sampled before flights are drawn. Once no particle is left, the effect plays again or stops.
 */
#include "foundation/effects/scatter_and_return.h"

#include "engine/math/noise.h"
#include "engine/scene/world.h"

namespace {

constexpr float shortestPhase = 0.01f;
constexpr float startBallRadius = 0.5f;

float Varied(float value, float variation) {
    // A value of 1.5 with a variation of 0.4 gives 0.9 to 2.1.
    return value * Rng().Range(1 - variation, 1 + variation);
}

std::array<Vec3, 3> CornersOf(const Mesh& mesh, std::size_t triangle) {
    const MeshData& data = mesh.Data();
    const auto corner = [&](std::size_t i) { return data.positions[data.indices[triangle * 3 + i]]; };
    return {corner(0), corner(1), corner(2)};
}

}  // namespace

void ScatterAndReturn::PlayEffect() {
    for (Flight& flight : flights) flight = DrawFlight();
    ps->Clear();
    ps->Emit(static_cast<int>(flights.size()));
    for (Particle& particle : ps->Particles()) {
        const Flight& flight = flights[particle.serial];
        particle.position = flight.start;
        particle.velocity = {};
        particle.startLifetime = particle.remainingLifetime = flight.Lifetime();
        particle.size = particleStartSize;
    }
    ps->Play();
    running = true;
}

void ScatterAndReturn::PlayEffectWithMesh(Handle<MeshRenderer> source, Color color) {
    ps->startColor = color;
    if (ps2) ps2->startColor = color;
    sourceMeshFilter = source;
    SampleSourceMesh();
    PlayEffect();
}

void ScatterAndReturn::StopEffect() {
    running = false;
    ps->Stop();
}

void ScatterAndReturn::OnWake() {
    // Flights are worked out in world positions, so the particles must not be carried along by the
    // system's node.
    ps->simulationSpace = SimulationSpace::World;
    ps->maxParticles = std::max(ps->maxParticles, particleCount);
    flights.resize(std::max(particleCount, 0));
    // Must be set before playing, since flights are aimed away from it.
    if (!centerTransform) centerTransform = GetNode();
    SampleSourceMesh();
    if (playOnStart) PlayEffect();
}

// A system that woke after this component has missed the first `Play`.
void ScatterAndReturn::OnFirstFrame() {
    if (running && !ps->IsPlaying()) ps->Play();
}

void ScatterAndReturn::OnFrame() {
    if (running && ps->Particles().empty()) loop ? PlayEffect() : StopEffect();
    if (!ps->IsPlaying()) return;
    for (Particle& particle : ps->Particles()) {
        if (particle.serial >= std::ssize(flights)) continue;
        const float age = std::max(particle.startLifetime - particle.remainingLifetime, 0.0f);
        particle.position = PositionAt(flights[particle.serial], age);
        // Keeps the system from moving the particle on top of the position set here.
        particle.velocity = {};
    }
}

void ScatterAndReturn::SampleSourceMesh() {
    // The areas are reused for as long as the mesh stays the same.
    if (!sourceMeshFilter || sourceMeshFilter->mesh == sampledMesh) return;
    sampledMesh = sourceMeshFilter->mesh;
    triCumAreas.resize(sampledMesh.TriangleCount());
    float total = 0;
    for (std::size_t i = 0; i < triCumAreas.size(); ++i) {
        const auto [a, b, c] = CornersOf(sampledMesh, i);
        total += Length(Cross(b - a, c - a)) / 2;
        triCumAreas[i] = total;
    }
    // A mesh without area would divide zero by zero.
    if (total <= 0) return;
    for (float& area : triCumAreas) area /= total;
}

Vec3 ScatterAndReturn::DrawPointOnMesh() const {
    // The first running total not below the draw picks the triangle, so larger ones come up more
    // often: areas of 1 and 3 give totals of 0.25 and 1, and a draw of 0.6 takes the second. The
    // cap below covers a last total rounded to just under 1.
    const auto found =
        static_cast<std::size_t>(std::ranges::lower_bound(triCumAreas, Rng().Value()) - triCumAreas.begin());
    const auto [a, b, c] = CornersOf(sampledMesh, std::min(found, triCumAreas.size() - 1));
    Vec2 share{Rng().Value(), Rng().Value()};
    // Folds the far half of the parallelogram back onto the triangle: shares of 0.8 and 0.6 become
    // 0.2 and 0.4.
    if (share.x + share.y > 1) share = 1.0f - share;
    return sourceMeshFilter->GetNode().TransformPoint(a + (b - a) * share.x + (c - a) * share.y);
}

Vec3 ScatterAndReturn::DrawStart() const {
    if (!spawnTransforms.empty()) return Rng().Pick(spawnTransforms)->Position();
    if (sampledMesh && sourceMeshFilter) return DrawPointOnMesh();
    return GetNode().Position() + Rng().InsideUnitSphere() * startBallRadius;
}

ScatterAndReturn::Flight ScatterAndReturn::DrawFlight() const {
    Flight flight{.start = DrawStart()};
    const Vec3 outward = flight.start - centerTransform->Position();
    // A start at the centre has no outward direction, so it gets a random one.
    const Vec3 direction = SqrLength(outward) < 1e-6f ? Rng().OnUnitSphere() : Normalized(outward);
    // PositionAt divides by the first two durations, so they may not reach zero; the hovering may.
    flight.scatterDuration = std::max(Varied(scatterTime, timeVariation), shortestPhase);
    flight.returnDuration = std::max(Varied(returnTime, timeVariation), shortestPhase);
    flight.wiggleDuration = std::max(Varied(wiggleTime, timeVariation), 0.0f);
    flight.peak = flight.start + direction * Varied(scatterAmount, scatterVariation);
    flight.wiggleAmplitude = Varied(wiggleAmplitude, wiggleAmpVariation);
    flight.wiggleFrequency = Varied(wiggleFrequency, wiggleFreqVariation);
    // Gives each particle its own place in the noise, so they do not hover in step.
    flight.wigglePhase = Rng().Value() * 10;
    return flight;
}

Vec3 ScatterAndReturn::PositionAt(const Flight& flight, float age) const {
    if (age < flight.scatterDuration) {
        // The sine starts fast and slows toward the peak: at half the time, 71 percent of the way
        // is covered.
        return Lerp(flight.start, flight.peak, std::sin(age / flight.scatterDuration * pi / 2));
    }
    // Read afresh on each call, so particles home in on a centre that moves.
    const Vec3 center = centerTransform->Position();
    const float returned = (age - flight.scatterDuration) / flight.returnDuration;
    if (returned < 1) return Lerp(flight.peak, center, ease.Evaluate(returned));
    return flight.wiggleDuration > 1e-6f ? center + Wiggle(flight) : center;
}

Vec3 ScatterAndReturn::Wiggle(const Flight& flight) const {
    const float clock = static_cast<float>(Time().Now()) * globalTimeScale * flight.wiggleFrequency;
    const auto noise = [&](float shift, float pace) {
        return 2 * PerlinNoise(flight.wigglePhase + shift, clock * pace) - 1;
    };
    return Vec3{noise(0, 1), noise(1.23f, 1.1f), noise(4.56f, 0.9f)} * flight.wiggleAmplitude;
}
