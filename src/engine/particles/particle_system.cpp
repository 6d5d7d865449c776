/*
 * Runs a particle effect frame by frame: Advance moves the live particles and drops the dead, then
 * adds those that the burst, the rate and the travelled way have earned, and Submit poses them for
 * drawing. Calls on a whole effect walk the node and those below it, while each layer keeps its
 * own particles and clock. A layer is busy while it emits or has particles, and Stopped waits
 * until the layers below are idle too. Local particles take on the node's rotation and scale when
 * drawn, world ones at birth and as they move.
 */
#include "engine/particles/particle_system.h"

#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"
#include "engine/scene/world.h"

namespace {

constexpr float floorFriction = 0.6f;  // the share of sliding and spinning that a bounce leaves
constexpr float minimumStep = 0.001f;  // seconds, for `Simulate`

/// Calls `visit` for the systems on a node and below it.
template <class Visitor>
void VisitLayers(const Node& top, Visitor visit) {
    top.Visit([&](const Node& node) {
        if (const Handle<ParticleSystem> layer = node.Find<ParticleSystem>()) visit(*layer);
    });
}

/// A smooth wander in [-1, 1]: three waves across one another at unrelated angles. Gradient noise would cost ten times
/// as much, and a fog bank samples it hundreds of thousands of times when it is refilled.
float Wander(Vec3 point) {
    return (std::sin(point.x + 0.57f * point.z + 0.31f * point.y) +
            std::sin(-0.73f * point.x + 1.31f * point.z + 0.9f * point.y + 1.7f) +
            std::sin(0.41f * point.x - 0.87f * point.z + 1.13f * point.y + 4.1f)) /
           3;
}

// Acts only on a particle that is below the floor and still heading into it. On level ground with
// bounciness 0.3, a velocity of (2, -4, 0) has an approach of -4 and becomes (1.2, 1.2, 0): the
// slide times 0.6, and the fall turned round times 0.3.
void Bounce(Particle& particle, const Plane& floor, float bounciness) {
    const float height = floor.SignedDistance(particle.position);
    const float approach = Dot(particle.velocity, floor.normal);
    if (height >= 0 || approach >= 0) return;
    const Vec3 sliding = particle.velocity - floor.normal * approach;
    particle.position -= floor.normal * height;
    particle.velocity = sliding * floorFriction - floor.normal * (approach * bounciness);
    particle.spin *= floorFriction;
}

/// `position` and `velocity` are the particle's in the world.
Mat4 PoseOf(const Particle& particle, const ParticleLook& look, float size, Vec3 position, Vec3 velocity,
            const RenderView& view) {
    const Quat roll = AngleAxis(particle.angle, axis::forward);
    switch (look.facing) {
        case ParticleFacing::Camera: return ComposeMatrix(position, view.rotation * roll, Vec3{size});
        case ParticleFacing::Flat: return ComposeMatrix(position, Euler(90, 0, 0) * roll, Vec3{size});
        case ParticleFacing::Tumbling:
            return ComposeMatrix(position, AngleAxis(particle.angle, particle.spinAxis), Vec3{size});
        case ParticleFacing::Stretched: break;
    }
    const Vec3 sight = Normalized(position - view.eye);
    // Only flight across the line of sight lengthens the shape: size 0.2 at 3 m/s across with
    // stretch 0.1 gives 0.5, while flight straight at the viewer adds nothing.
    const float length = size + Length(Cross(velocity, sight)) * look.stretch;
    return ComposeMatrix(position, LookRotation(sight, velocity), {size, length, size});
}

}  // namespace

void ParticleSystem::Play() {
    VisitLayers(GetNode(), [](ParticleSystem& layer) {
        if (layer.IsActiveAndEnabled()) layer.Start();
    });
}

void ParticleSystem::Stop(ParticleStop how) {
    // The playing flag stays set, so that OnLateFrame can still raise Stopped when the last
    // particles are gone.
    VisitLayers(GetNode(), [](ParticleSystem& layer) { layer.emitting = false; });
    if (how == ParticleStop::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() {
    VisitLayers(GetNode(), [](ParticleSystem& layer) {
        layer.particles.clear();
        layer.born = 0;
    });
}

void ParticleSystem::Simulate(float seconds, bool restart) {
    VisitLayers(GetNode(), [&](ParticleSystem& layer) {
        if (!layer.IsActiveAndEnabled()) return;
        if (restart) {
            layer.particles.clear();
            layer.born = 0;
            layer.Start();
        }
        // Rounding up keeps each step within simulateStep: 1 second in steps of 0.3 becomes 4 of
        // 0.25. With no seconds there are no steps, and the minimum keeps a step of zero from
        // dividing by zero.
        const int steps = CeilToInt(std::max(seconds, 0.0f) / std::max(layer.simulateStep, minimumStep));
        for (int i = 0; i < steps && layer.IsBusy(); ++i) layer.Advance(seconds / static_cast<float>(steps));
        layer.Shine();
    });
}

// Works on a stopped system too: its particles move and die as usual, but as playing is not set,
// no Stopped follows.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitAt(GetNode().Position());
}

void ParticleSystem::Submit(DrawList& list) const {
    if (particles.empty() || overInterface || !look.shape) return;
    const RenderView& view = list.GetView();
    const bool isLocal = simulationSpace == SimulationSpace::Local;
    const Mat4 toWorld = isLocal ? GetNode().WorldMatrix() : Mat4();
    // World particles had the scale worked into their size at birth, so only local ones need it
    // here. The x scale stands for all three axes.
    const float scale = isLocal ? GetNode().WorldScale().x : 1;
    const Material material{.shading = look.shading, .emission = look.emission, .alwaysOnTop = look.alwaysOnTop};
    for (const Particle& particle : particles) {
        const Mat4 pose =
            PoseOf(particle, look, look.SizeOf(particle) * scale, TransformPoint(toWorld, particle.position),
                   TransformVector(toWorld, particle.velocity), view);
        const Appearance appearance{pose, look.shape.GetBounds().Transformed(pose), look.ColorOf(particle), {}, false};
        if (view.Sees(appearance.bounds)) list.Add(look.shape, 0, material, appearance);
        // Tested apart from sight, because a particle outside the view can still throw a shadow
        // into it.
        if (look.castShadows && view.NeedsShadowOf(appearance.bounds)) list.AddCaster(look.shape, appearance);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The frame fills the upper 32 bits and the node's id the lower, so systems on different nodes
    // that wake in one frame do not all draw the same numbers.
    random.Seed(static_cast<std::int64_t>(static_cast<std::uint64_t>(Time().Frame()) << 32 |
                                          static_cast<std::uint32_t>(GetNode().Id())));
    if (PlaysByItself()) Start();
    Shine();
}

void ParticleSystem::OnLateFrame() {
    const float dt = unscaled ? Time().UnscaledDelta() : Time().Delta();
    if (dt > 0 && IsBusy()) Advance(dt);
    Shine();
    // Asked again each frame until the layers below are idle as well.
    if (playing && !IsBusy()) ReportWhenStopped();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles.clear();
    born = 0;
    playing = emitting = false;
    Shine();
}

void ParticleSystem::Advance(float dt) {
    // Moving first means that a new particle is seen where it was born, with its whole lifetime
    // left.
    Move(dt);
    if (emitting) EmitDue(dt);
}

// Passes the question up to the topmost system, whose playOnEnable decides for all its layers.
bool ParticleSystem::PlaysByItself() const {
    const Node* parent = GetNode().Parent();
    const Handle<ParticleSystem> above = parent ? parent->FindInParents<ParticleSystem>() : nullptr;
    return above ? above->PlaysByItself() : playOnEnable;
}

void ParticleSystem::Start() {
    playing = emitting = true;
    burstDone = false;
    age = owed = travelled = 0;
    // Forgetting the position keeps a move made between two plays from earning particles.
    lastPosition.reset();
}

void ParticleSystem::ReportWhenStopped() {
    bool isAnyBusy = false;
    VisitLayers(GetNode(), [&](const ParticleSystem& layer) { isAnyBusy |= layer.IsBusy(); });
    if (isAnyBusy) return;
    // Cleared before the event, so that a listener may call Play without having it undone here.
    playing = false;
    Stopped.Raise();
}

void ParticleSystem::EmitDue(float dt) {
    age += dt;
    const float running = age - emission.delay;
    if (running < 0) return;
    // The burst counts as done even while emission is switched off, so switching it on later does
    // not fire it late.
    if (!std::exchange(burstDone, true) && emission.enabled) Emit(emission.burst);

    if (emission.enabled) {
        // Only the part of the step between the delay and the end earns particles. With dt 0.1 and
        // duration 1, running 0.04 earns for 0.04 seconds, and running 1.04 for 0.1 - 0.04 = 0.06.
        const float overrun = emission.loop ? 0 : std::max(running - emission.duration, 0.0f);
        owed += emission.rate * std::max(std::min(dt, running) - overrun, 0.0f);
        Emit(FloorToInt(owed));
        // The fraction carries over, so low rates work at any frame rate: 2.7 owed emits 2 and
        // keeps 0.7.
        owed -= std::floor(owed);
        if (emission.ratePerMetre > 0) EmitAlongTheWay();
    } else {
        // The way travelled while switched off earns nothing.
        lastPosition.reset();
        travelled = 0;
    }
    if (!emission.loop && running >= emission.duration) emitting = false;
}

void ParticleSystem::EmitAlongTheWay() {
    const Vec3 here = GetNode().Position();
    const Vec3 way = here - lastPosition.value_or(here);
    const float spacing = 1 / emission.ratePerMetre;
    lastPosition = here;
    // The cap keeps a long jump of the node from running the loop below more than about
    // maxParticles times.
    travelled = std::min(travelled + Length(way), spacing * static_cast<float>(maxParticles));
    while (travelled >= spacing) {
        // What remains is the distance back from the node. With spacing 0.5, 0.1 left over and a
        // way of 1, travelled is 1.1, so particles start 0.6 and 0.1 behind it and 0.1 is kept.
        travelled -= spacing;
        EmitAt(here - Normalized(way) * travelled);
    }
}

void ParticleSystem::EmitAt(Vec3 origin) {
    // When full, new particles are dropped and the live ones stay.
    if (std::ssize(particles) >= maxParticles) return;
    const bool isLocal = simulationSpace == SimulationSpace::Local;
    Particle& particle = particles.emplace_back();
    if (emission.shape == EmitterShape::Box) {
        const Vec3 share{random.Value(), random.Value(), random.Value()};
        const Vec3 place = emission.boxCenter + (share - 0.5f) * emission.boxSize;
        // The shift by the origin spreads boxes along the travelled way; for Emit it is zero.
        particle.position = isLocal ? place : GetNode().TransformPoint(place) + (origin - GetNode().Position());
        particle.velocity = AlongNode(axis::forward) * Draw(emission.speed);
    } else {
        // Its length is the scale, which carries over to both the starting distance and the speed
        // below.
        const Vec3 heading = ((isLocal ? Quat() : GetNode().Rotation()) * DrawDirection()) * Scale();
        // The square root moves starts outward, as a wider circle has more room: a draw of 0.25
        // starts at half the radius.
        particle.position = (isLocal ? Vec3{} : origin) + heading * (emission.radius * std::sqrt(random.Value()));
        particle.velocity = heading * Draw(emission.speed);
    }
    particle.size = Draw(look.size) * Scale();
    particle.startLifetime = particle.remainingLifetime = Draw(lifetime);
    const Color start = DrawStartColor();
    particle.color = look.palette.empty() ? start : start * random.Pick(look.palette);
    particle.angle = Draw(motion.angle);
    particle.spin = Draw(motion.spin);
    particle.spin *= random.Sign();
    particle.spinAxis = random.OnUnitSphere();
    particle.serial = born;
    // Wraps round, as plain signed overflow would be undefined.
    born = WrappingAdd(born, 1);
}

Vec3 ParticleSystem::DrawDirection() {
    // Drawing the cosine and not the angle covers the sphere evenly; an even draw of angles would
    // crowd the poles. A spread of 0 to 180 draws between 1 and -1.
    const float along = Draw({std::cos(emission.spread.from * degToRad), std::cos(emission.spread.to * degToRad)});
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    // The golden angle spreads even a handful of particles all the way round.
    const float turn = (static_cast<float>(born % 360) * 137.5f + random.Range(0.0f, 40.0f)) * degToRad;
    return {across * std::cos(turn), across * std::sin(turn), along};
}

void ParticleSystem::Move(float dt) {
    const float keptSpeed = 1 - SmoothingShare(motion.drag, dt);
    const Vec3 fall = -axis::up * (motion.gravity * Scale() * dt);
    const std::optional<Plane> floor = Floor();
    // The modules that are off cost nothing, and leave every sum as it was without them.
    const Vec3 push = AlongNode(motion.forceOverLife) * dt;
    const Vec3 drift = AlongNode(motion.velocityOverLife);
    const bool pushes = push != Vec3{};
    const bool drifts = drift != Vec3{} || motion.noise.strength != Vec3{};
    for (Particle& particle : particles) {
        particle.remainingLifetime -= dt;
        // Velocity changes before position, so from rest a gravity of 10 over 0.1 seconds gives 1
        // m/s and a move of 0.1 m within the same step.
        particle.velocity = particle.velocity * keptSpeed + fall;
        if (pushes) particle.velocity += push;
        particle.position += particle.velocity * dt;
        // Added to the position and not to the velocity, so drag, bounces and stretching take no
        // account of it.
        if (drifts) particle.position += (drift + NoiseAt(particle.position)) * dt;
        particle.angle += particle.spin * dt;
        if (motion.spinOverLife != 0) particle.angle += motion.spinOverLife * dt;
        if (floor) Bounce(particle, *floor, motion.bounce);
    }
    // Keeps the order, on which Shine relies to find the oldest particle at the front.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

Vec3 ParticleSystem::NoiseAt(Vec3 position) const {
    const ParticleNoise& noise = motion.noise;
    if (noise.strength == Vec3{}) return {};
    // Three fields, far apart in one noise, so that the axes wander independently.
    constexpr Vec3 apart{0, 31.7f, 63.1f};
    // Turns metres into radians: at frequency 0.5 and scale 1, 2 m make one full turn. Dividing by
    // the scale lets the swirls grow with the node.
    const Vec3 at = position * (2 * pi * noise.frequency / Scale()) + Vec3{2 * pi * age * noise.scrollSpeed};
    Vec3 wander;
    for (int axis = 0; axis < 3; ++axis) {
        if (noise.strength[axis] != 0) wander[axis] = noise.strength[axis] * Wander(at + apart[axis]);
    }
    return AlongNode(wander);
}

Vec3 ParticleSystem::AlongNode(Vec3 value) const {
    if (value == Vec3{}) return {};
    // Local values stay as they are, since Submit applies the node's matrix to them.
    return simulationSpace == SimulationSpace::Local ? value : GetNode().Rotation() * value * Scale();
}

Color ParticleSystem::DrawStartColor() {
    if (startColorMode == StartColorMode::Constant) return startColor;
    // One draw serves all the channels, so the colour lies on the straight line between the two.
    return Lerp(startColor, startColorOther, random.Value());
}

std::optional<Plane> ParticleSystem::Floor() const {
    if (!collisionPlane && !floorHeight) return std::nullopt;
    // The node wins when both it and the height are set.
    const Vec3 point = collisionPlane ? collisionPlane->Position() : axis::up * floorHeight.value_or(0);
    const Vec3 normal = collisionPlane ? collisionPlane->Up() : axis::up;
    if (simulationSpace == SimulationSpace::World) return Plane::Through(point, normal);
    // Local particles need the plane in the node's space. The normal is only turned and not
    // scaled, so that it keeps its length.
    return Plane::Through(GetNode().InverseTransformPoint(point), Inverse(GetNode().Rotation()) * normal);
}

void ParticleSystem::Shine() {
    // With no particles the light goes dark rather than keeping its last intensity.
    if (light) light->intensity = particles.empty() ? 0 : lightIntensity * look.ColorOf(particles.front()).a;
}

float ParticleSystem::Scale() const {
    return simulationSpace == SimulationSpace::Local ? 1 : GetNode().WorldScale().x;
}
