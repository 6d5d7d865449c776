#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/audio/sound_setting.h"

class ParticleSystem;
class PointLight;
class PrefabsSO;

namespace Tulvarin::TankMode {

/// A pooled one-shot effect, such as an explosion or a muzzle flash. Each time it is taken from its pool it plays
/// its particles from a clean start, lights its lights and sounds its sound; its visual shrinks as its time runs
/// out, and it goes back to its pool once both that time and the longest of its sounds are over. Paused time holds
/// it where it is.
class TankEffect final : public Component {
public:
    static constexpr float smallestVisualScale = 0.05f;  // of the visual's own scale, at the end

    TankEffect() { order = afterItsLayers; }

    PrefabsSO* prefab = nullptr;
    std::string prefabName = "Tank Explosion";  // the key it was made under, and goes back to
    float duration = 0.3f;                      // seconds, scaled
    /// Optional: scaled by the share of `duration` that is left, which exceeds 1 while a sound longer than
    /// `duration` plays. A visual that must never outgrow its model wants a `duration` no shorter than its sound.
    Handle<Node> visual;
    SoundSettingMulti explosionSound;  // optional

    /// Taken from its pool and not yet back.
    bool IsRented() const { return !released && GetNode().IsActive(); }
    /// Seconds until it goes back.
    float Remaining() const { return remaining; }

    /// Once; it leaves whatever it was put under, where it stands.
    void Release();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { explosionSound.Stop(); }

private:
    // Its particle systems, lights and sound wake and enable before it, so that it can restart them.
    static constexpr int afterItsLayers = 1;

    void CollectParticles();
    void CollectLights();
    void RestartParticles() const;
    void Relight() const;
    void Sound();
    void ScaleVisual() const;

    bool released = false;
    float remaining = 0;  // seconds
    Vec3 baseScale{1};
    std::vector<Handle<ParticleSystem>> particles;  // every one under it, inactive ones too
    std::vector<bool> particleActive;               // each one's own active flag as it woke
    std::vector<Handle<ParticleSystem>> particleRoots;
    std::vector<Handle<PointLight>> lights;  // every one under it, inactive ones too
    std::vector<float> lightIntensity;       // each one's as it woke
};

}  // namespace Tulvarin::TankMode
