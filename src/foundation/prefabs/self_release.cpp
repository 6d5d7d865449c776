/*
 * Returns objects to their template by looking it up by name in the registry, either at once, when
 * a particle system reports that it has stopped, or at the end of a timed routine.
 */
#include "foundation/prefabs/self_release.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"

void ReleaseOrDestroy(Node& object, PrefabsSO* prefab, std::string_view prefabName) {
    if (prefab && !prefabName.empty()) {
        prefab->GetPrefab(prefabName).Destroy(object);
    } else {
        object.Destroy();
    }
}

void SelfRelease::Release() {
    if (!prefab) throw std::logic_error(GetNode().Path() + " has no registry to return to.");
    prefab->GetPrefab(prefabName).Destroy(objectToDisable);
}

void ParticleDie::OnWake() {
    GetNode().Get<ParticleSystem>().Stopped.Subscribe(*this, [this] { Release(); });
}

void PrefabDie::OnEnable() {
    // A pooled object can be enabled many times, and a routine left from before would release it
    // too early.
    StopAllRoutines();
    StartRoutine(spriteRenderer ? FadeAndRelease(spriteRenderer->color) : WaitAndRelease());
}

Routine PrefabDie::WaitAndRelease() {
    co_await Seconds(dieTime);
    Release();
}

Routine PrefabDie::FadeAndRelease(Color color) {
    float alpha = 1;
    // With frames of 0.25 s the sprite shows alpha 1, 0.75, 0.5 and 0.25, and is released on
    // reaching 0.
    while (alpha > 0) {
        spriteRenderer->color = color.WithAlpha(alpha);
        co_await NextFrame();
        alpha -= Time().Delta();
    }
    Release();
}
