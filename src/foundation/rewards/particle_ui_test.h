#pragma once

#include "foundation/rewards/particle_ui_creator.h"

enum class ParticleUITestType { JustParticleTest, IntTest, FloatTest, StringTest };

/// For developers: bind `Test` to a button to watch a kind of reward sequence, and read its arrivals in the log.
class ParticleUITest final : public Component {
public:
    ParticleUITestType testType = ParticleUITestType::JustParticleTest;
    PrefabsSO* prefab = nullptr;
    Sprite icon;
    Handle<UIRect> start;
    Handle<UIRect> target;
    Handle<ParticleUITextUpdater> textUpdater;
    int number = 5;
    float duration = 1;  // seconds
    Vec2 particleSize{80, 80};
    int valueInt = 100;
    float valueFloat = 100;
    std::string valueString = "Step";

    void Test();

protected:
    void OnWake() override;

private:
    bool HasCounterFor(std::string_view testName) const;
    std::vector<std::string> StepTexts() const;
};
