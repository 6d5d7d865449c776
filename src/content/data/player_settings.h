#pragma once

#include "engine/math/curve.h"
#include "foundation/variables/variable_so.h"

/// What the settings window changes. The age gate sets the last two at first.
struct PlayerSettings {
    FloatSO musicVolume{"MusicVolume", 0.7f, 0, 1};
    FloatSO effectsVolume{"EffectsVolume", 1, 0, 1};
    BoolSO vibration{"Vibration", true};
    IntSO graphics{"Graphics", 2, 0, 2};            // low, medium, high
    IntSO violentEffect{"ViolentEffect", 1, 0, 2};  // light, default, full
    IntSO symbols{"WarningSymbols", 1, 0, 3};       // none, attack warnings, a still scope too, a scope that follows

    std::vector<IVariableSO*> Variables() {
        return {&musicVolume, &effectsVolume, &vibration, &graphics, &violentEffect, &symbols};
    }
};

/// From a volume setting to the mixer's level. Each halving takes off 10 dB, which is heard as half as loud.
inline Curve VolumeCurve() {
    return Curve::Linear(
        {{0, 0}, {0.03125f, 0.375f}, {0.0625f, 0.5f}, {0.125f, 0.625f}, {0.25f, 0.75f}, {0.5f, 0.875f}, {1, 1}});
}
