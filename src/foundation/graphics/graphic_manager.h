#pragma once

#include "engine/core/event.h"
#include "engine/render/camera.h"

class IntSO;

/// Applies the graphics tier that the player chose, and lowers it once, at the first play, on a slow phone.
class GraphicManager : public Component {
public:
    static constexpr const char* FrameRateCheckKey = "GraphicManager.FrameRateCheckCompleted";
    static constexpr int LowQuality = 0;
    static constexpr int MediumQuality = 1;
    static constexpr float MinimumFrameRate = 20;
    static constexpr float FrameRateCheckDuration = 10;  // seconds, unscaled

    IntSO* graphicSO = nullptr;
    Handle<Camera> cam;  // the main camera when unset

    /// The tier last applied, for effects that scale themselves; 2 before any.
    static int ParticleQuality();
    /// Raised with the tier each time it is applied, changed or not.
    static Event<int>& ParticleQualityChanged();

    void UpdateGraphics();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void OnGraphicSettingChanged(int oldValue, int newValue);
    Routine CheckFirstPlayFrameRate();
    static Routine MeasureFrameRate(float duration, std::function<void(float)> onComplete);
};
