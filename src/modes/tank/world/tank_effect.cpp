/*
 * Replays a one-shot effect whenever its node is enabled, and gives it back when its time has run
 * out. Waking captures the visual's scale, the particle systems' active flags and the lights'
 * intensities. Enabling restores these, restarts particles and sound, and sets the countdown that
 * OnFrame runs down until it calls Release.
 */
#include "modes/tank/world/tank_effect.h"

#include "engine/particles/particle_system.h"
#include "engine/render/lighting.h"
#include "engine/scene/world.h"
#include "foundation/prefabs/self_release.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float lowestPitch = 0.1f;

/// A system with none above it inside the effect starts those below it.
bool IsRootWithin(const ParticleSystem& system, const Node& effect) {
    for (const Node* node = system.GetNode().Parent(); node && node->IsWithin(effect); node = node->Parent()) {
        if (node->Find<ParticleSystem>()) return false;
    }
    return true;
}

}  // namespace

void TankEffect::OnWake() {
    if (visual) baseScale = visual->LocalScale();
    CollectParticles();
    CollectLights();
}

void TankEffect::CollectParticles() {
    particles = GetNode().FindAllInChildren<ParticleSystem>();
    particleActive.clear();
    particleRoots.clear();
    for (const Handle<ParticleSystem>& system : particles) {
        particleActive.push_back(system->GetNode().IsActiveSelf());
        if (IsRootWithin(*system, GetNode())) particleRoots.push_back(system);
    }
}

void TankEffect::CollectLights() {
    lights = GetNode().FindAllInChildren<PointLight>();
    lightIntensity.clear();
    for (const Handle<PointLight>& light : lights) lightIntensity.push_back(light->intensity);
}

void TankEffect::OnEnable() {
    released = false;
    // Set before Sound, which can lengthen this time but not shorten it.
    remaining = duration;
    if (visual) visual->SetLocalScale(baseScale);
    RestartParticles();
    Relight();
    Sound();
}

void TankEffect::RestartParticles() const {
    for (std::size_t i = 0; i < particles.size(); ++i) {
        if (!particles[i]) continue;
        particles[i]->GetNode().SetActive(particleActive[i]);
        particles[i]->Stop(ParticleStop::StopEmittingAndClear);
    }
    // A second pass, because stopping and starting in one loop could clear a child that its root
    // had just started.
    for (const Handle<ParticleSystem>& root : particleRoots) {
        if (!root) continue;
        root->Simulate(0, /*restart=*/true);
        root->Play();
    }
}

void TankEffect::Relight() const {
    for (std::size_t i = 0; i < lights.size(); ++i) {
        if (!lights[i]) continue;
        // Switched on even if it was off at waking, since the record holds intensities and not
        // enabled flags.
        lights[i]->SetEnabled(true);
        lights[i]->intensity = lightIntensity[i];
    }
}

void TankEffect::Sound() {
    explosionSound.Play(*this);
    // It lasts until even the longest clip, at the lowest pitch, is over.
    const float slowest = std::max(lowestPitch, explosionSound.minMaxPitch.x);
    for (const AudioClip* clip : explosionSound.clips) {
        if (clip) remaining = std::max(remaining, explosionSound.delay + clip->Length() / slowest);
    }
}

void TankEffect::OnFrame() {
    const float dt = Time().Delta();
    if (!IsRented() || dt <= 0) return;
    remaining -= dt;
    ScaleVisual();
    if (remaining <= 0) Release();
}

void TankEffect::ScaleVisual() const {
    if (!visual) return;
    // Without a duration of its own, it shrinks to its smallest at once.
    const float share = duration > 0 ? remaining / duration : 0;
    // With a duration of 0.3 s, 0.15 s left gives half the scale, and from 0.015 s down the floor
    // of 0.05 holds.
    visual->SetLocalScale(baseScale * std::max(smallestVisualScale, share));
}

void TankEffect::Release() {
    // The flag is raised before anything else happens, so a second call, even one made during the
    // hand-back, does nothing.
    if (std::exchange(released, true)) return;
    GetNode().SetParent(nullptr, /*keepWorldPose=*/true);
    ReleaseOrDestroy(GetNode(), prefab, prefabName);
}

}  // namespace Tulvarin::TankMode
