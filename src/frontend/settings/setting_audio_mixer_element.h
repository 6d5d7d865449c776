#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "foundation/variables/variable_so.h"

/// Keeps one of the mixer's volumes in step with a setting. Put it on the node of that setting's `UISettingElement`, so
/// that a reset reaches it.
class SettingAudioMixerElement : public Component {
public:
    std::string volumeParameterName;
    FloatSO* volumeSO = nullptr;
    Curve volumeToMixerCurve;  // to a level that is even in decibels: 0 is silence at -80 dB, and 1 is full volume

    void UpdateVariable() const;

protected:
    void OnWake() override;
    void OnFirstFrame() override { UpdateVariable(); }
};
