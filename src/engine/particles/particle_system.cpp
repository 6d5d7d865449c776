#include "engine/particles/particle_system.h"

#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"
#include "engine/scene/world.h"

namespace {

constexpr float floorFriction = 0.6f;  // the share of sliding and spinning that a bounce leaves

/// Calls `visit` for the systems on a node and below it.
template <class Visitor>
void VisitLayers(const Node& top, Visitor visit) {
    top.Visit([&](const Node& node) {
        if (const Handle<ParticleSystem> layer = node.Find<ParticleSystem>()) visit(*layer);
    });
}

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
    VisitLayers(GetNode(), [](ParticleSystem& layer) { layer.emitting = false; });
    if (how == ParticleStop::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() {
    VisitLayers(GetNode(), [](ParticleSystem& layer) {
        layer.particles.clear();
        layer.born = 0;
    });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitAt(GetNode().Position());
}

void ParticleSystem::Submit(DrawList& list) const {
    if (particles.empty() || overInterface || !look.shape) return;
    const RenderView& view = list.GetView();
    const bool isLocal = simulationSpace == SimulationSpace::Local;
    const Mat4 toWorld = isLocal ? GetNode().WorldMatrix() : Mat4();
    const float scale = isLocal ? GetNode().WorldScale().x : 1;
    const Material material{.shading = look.shading, .emission = look.emission, .alwaysOnTop = look.alwaysOnTop};
    for (const Particle& particle : particles) {
        const Mat4 pose =
            PoseOf(particle, look, look.SizeOf(particle) * scale, TransformPoint(toWorld, particle.position),
                   TransformVector(toWorld, particle.velocity), view);
        const Appearance appearance{pose, look.shape.GetBounds().Transformed(pose), look.ColorOf(particle), {}, false};
        if (view.Sees(appearance.bounds)) list.Add(look.shape, 0, material, appearance);
        if (look.castShadows && view.NeedsShadowOf(appearance.bounds)) list.AddCaster(look.shape, appearance);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    random.Seed(static_cast<std::int64_t>(static_cast<std::uint64_t>(Time().Frame()) << 32 |
                                          static_cast<std::uint32_t>(GetNode().Id())));
    if (PlaysByItself()) Start();
    Shine();
}

void ParticleSystem::OnLateFrame() {
    const float dt = unscaled ? Time().UnscaledDelta() : Time().Delta();
    if (dt > 0 && IsBusy()) {
        Move(dt);
        if (emitting) EmitDue(dt);
    }
    Shine();
    if (playing && !IsBusy()) ReportWhenStopped();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles.clear();
    born = 0;
    playing = emitting = false;
    Shine();
}

bool ParticleSystem::PlaysByItself() const {
    const Node* parent = GetNode().Parent();
    const Handle<ParticleSystem> above = parent ? parent->FindInParents<ParticleSystem>() : nullptr;
    return above ? above->PlaysByItself() : playOnEnable;
}

void ParticleSystem::Start() {
    playing = emitting = true;
    burstDone = false;
    age = owed = travelled = 0;
    lastPosition.reset();
}

void ParticleSystem::ReportWhenStopped() {
    bool isAnyBusy = false;
    VisitLayers(GetNode(), [&](const ParticleSystem& layer) { isAnyBusy |= layer.IsBusy(); });
    if (isAnyBusy) return;
    playing = false;
    Stopped.Raise();
}

void ParticleSystem::EmitDue(float dt) {
    age += dt;
    const float running = age - emission.delay;
    if (running < 0) return;
    if (!std::exchange(burstDone, true)) Emit(emission.burst);

    const float overrun = emission.loop ? 0 : std::max(running - emission.duration, 0.0f);
    owed += emission.rate * std::max(std::min(dt, running) - overrun, 0.0f);
    Emit(FloorToInt(owed));
    owed -= std::floor(owed);
    if (emission.ratePerMetre > 0) EmitAlongTheWay();
    if (!emission.loop && running >= emission.duration) emitting = false;
}

void ParticleSystem::EmitAlongTheWay() {
    const Vec3 here = GetNode().Position();
    const Vec3 way = here - lastPosition.value_or(here);
    const float spacing = 1 / emission.ratePerMetre;
    lastPosition = here;
    travelled = std::min(travelled + Length(way), spacing * static_cast<float>(maxParticles));
    while (travelled >= spacing) {
        travelled -= spacing;
        EmitAt(here - Normalized(way) * travelled);
    }
}

void ParticleSystem::EmitAt(Vec3 origin) {
    if (std::ssize(particles) >= maxParticles) return;
    const bool isLocal = simulationSpace == SimulationSpace::Local;
    const Vec3 heading = ((isLocal ? Quat() : GetNode().Rotation()) * DrawDirection()) * Scale();
    Particle& particle = particles.emplace_back();
    particle.position = (isLocal ? Vec3{} : origin) + heading * (emission.radius * std::sqrt(random.Value()));
    particle.velocity = heading * Draw(emission.speed);
    particle.size = Draw(look.size) * Scale();
    particle.startLifetime = particle.remainingLifetime = Draw(lifetime);
    particle.color = look.palette.empty() ? startColor : startColor * random.Pick(look.palette);
    particle.angle = Draw(motion.angle);
    particle.spin = Draw(motion.spin);
    particle.spin *= random.Sign();
    particle.spinAxis = random.OnUnitSphere();
    particle.serial = born;
    born = WrappingAdd(born, 1);
}

Vec3 ParticleSystem::DrawDirection() {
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
    for (Particle& particle : particles) {
        particle.remainingLifetime -= dt;
        particle.velocity = particle.velocity * keptSpeed + fall;
        particle.position += particle.velocity * dt;
        particle.angle += particle.spin * dt;
        if (floor) Bounce(particle, *floor, motion.bounce);
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

std::optional<Plane> ParticleSystem::Floor() const {
    if (!collisionPlane && !floorHeight) return std::nullopt;
    const Vec3 point = collisionPlane ? collisionPlane->Position() : axis::up * floorHeight.value_or(0);
    const Vec3 normal = collisionPlane ? collisionPlane->Up() : axis::up;
    if (simulationSpace == SimulationSpace::World) return Plane::Through(point, normal);
    return Plane::Through(GetNode().InverseTransformPoint(point), Inverse(GetNode().Rotation()) * normal);
}

void ParticleSystem::Shine() {
    if (light) light->intensity = particles.empty() ? 0 : lightIntensity * look.ColorOf(particles.front()).a;
}

float ParticleSystem::Scale() const {
    return simulationSpace == SimulationSpace::Local ? 1 : GetNode().WorldScale().x;
}
