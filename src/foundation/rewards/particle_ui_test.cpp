/*
 * Plays one sequence of the chosen kind from the values set on this component, and logs each
 * arrival and the end. All kinds share one description of the sequence and one logger. The creator
 * is found through its static instance, which it sets on waking, so a test has to come after that.
 */
#include "foundation/rewards/particle_ui_test.h"

#include "engine/core/log.h"
#include "foundation/prefabs/prefabs_so.h"

void ParticleUITest::Test() {
    const Handle<ParticleUICreator> creator = ParticleUICreator::Instance;
    if (!creator) {
        Log::Error("ParticleUICreator instance not found!");
        return;
    }

    const ParticleSequence sequence{.icon = icon,
                                    .target = target,
                                    .uiStart = start,
                                    .count = number,
                                    .totalDuration = duration,
                                    .textUpdater = textUpdater,
                                    .onComplete = [] { Log::Info("All particles have arrived."); },
                                    .particleSize = particleSize};
    // Generic, so that it fits both the int and the float callback. It logs the increment for
    // numbers, the index for texts and 0 for the simple kind.
    const auto logArrival = [](auto value) { Log::Info("A particle has arrived with {}.", value); };
    switch (testType) {
        case ParticleUITestType::JustParticleTest: creator->CreateParticlesSimple(sequence, logArrival); break;
        case ParticleUITestType::IntTest:
            if (HasCounterFor("IntTest")) creator->CreateParticlesInt(sequence, valueInt, logArrival);
            break;
        case ParticleUITestType::FloatTest:
            if (HasCounterFor("FloatTest")) creator->CreateParticlesFloat(sequence, valueFloat, logArrival);
            break;
        case ParticleUITestType::StringTest:
            if (HasCounterFor("StringTest")) creator->CreateParticlesString(sequence, StepTexts(), logArrival);
            break;
    }
}

void ParticleUITest::OnWake() {
    // This is a full reset: objects that the registry has already made are destroyed.
    if (prefab) prefab->Initialize();
}

bool ParticleUITest::HasCounterFor(std::string_view testName) const {
    if (!textUpdater) Log::Error("Text updater is missing for {}!", testName);
    return static_cast<bool>(textUpdater);
}

std::vector<std::string> ParticleUITest::StepTexts() const {
    std::vector<std::string> texts;
    // One text for each icon, as the creator demands equal numbers: "Step" with 3 gives "Step 1",
    // "Step 2", "Step 3".
    for (int step = 1; step <= number; ++step) texts.push_back(fmt::format("{} {}", valueString, step));
    return texts;
}
