#pragma once

#include "foundation/rewards/particle_ui.h"
#include "foundation/rewards/particle_ui_text_updater.h"

class Camera;

/// A stream of icons: they burst out around a start point, then fly one after another to a target.
struct ParticleSequence {
    Sprite icon;
    Handle<UIRect> target;
    Handle<UIRect> uiStart;
    Handle<Node> worldStart;  // without a `uiStart`: an object of the scene, where the camera shows it
    int count = 0;
    float totalDuration = 0;                    // seconds from the burst to the last landing, `moveStartDelay` aside
    Handle<ParticleUITextUpdater> textUpdater;  // optional: stepped as each icon lands
    std::function<void()> onComplete;
    Vec2 particleSize;         // the template's own size unless both are above 0
    float moveStartDelay = 0;  // seconds between the burst and the first launch
    bool spawnAtStart = true;  // off: the icons appear at the anchor of `particleParent`
    ParticleUISoundType particleSound = ParticleUISoundType::None;
    bool useUnscaledTime = false;
};

/// Shows coins that are earned or spent as a stream of icons. Sequences are independent of each other; one with no
/// icons or no duration steps its counter to the end and completes at once.
class ParticleUICreator final : public Component {
public:
    static inline Handle<ParticleUICreator> Instance;

    Handle<UIRect> particleParent;
    PrefabsSO* prefab = nullptr;
    std::string particleName;
    Handle<Camera> cam;
    float explosionDurationFactor = 0.3f;  // the burst's share of a sequence, at most a half
    float explosionRadiusMin = 200;        // screen units
    float explosionRadiusMax = 400;

    /// The counter runs from `startValue` to exactly `targetValue`; the callback hears each icon's increment.
    void CreateParticlesIntWithStart(ParticleSequence sequence, int startValue, int targetValue,
                                     std::function<void(int)> onEachParticleArrive = {});
    // These two start from the value that the counter shows.
    void CreateParticlesInt(ParticleSequence sequence, int targetValue,
                            std::function<void(int)> onEachParticleArrive = {});
    void CreateParticlesFloat(ParticleSequence sequence, float targetValue,
                              std::function<void(float)> onEachParticleArrive = {});
    /// Each icon puts its own text on the counter; the callback hears its index.
    void CreateParticlesString(ParticleSequence sequence, std::vector<std::string> stringSequence,
                               std::function<void(int)> onEachParticleArrive = {});
    /// With no counter; the callback hears 0.
    void CreateParticlesSimple(ParticleSequence sequence, std::function<void(int)> onEachParticleArrive = {});

    /// Splits a total as evenly as whole numbers allow, the larger shares first.
    static std::vector<int> DistributeIntIncrements(int total, int count);

protected:
    void OnWake() override { Instance = this; }

private:
    /// What the icon with an index brings.
    struct Cargo {
        std::function<void(ParticleUITextUpdater&, int)> stepCounter;
        std::function<void(int)> report;
    };

    Routine Play(ParticleSequence sequence, Cargo cargo);
    Vec2 StartPoint(const ParticleSequence& sequence) const;
    ParticleUI& Spawn(const ParticleSequence& sequence, Vec2 start) const;
    Vec2 DrawBurstOffset() const;
    static void SetInitialParticlePosition(UIRect& rect, Vec2 startScreenPos, bool spawnAtStart);
};
