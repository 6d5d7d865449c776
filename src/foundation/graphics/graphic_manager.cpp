/*
 * Turns the graphics setting into quality, pipeline and camera settings, on the first frame and
 * whenever the setting changes. The particle tier lives in a service, so it can be read and
 * watched without a manager. On the first run, a routine measures the frame rate and may lower the
 * setting, which takes effect through the same change event. Disabling the manager restores the
 * top tier's pipeline.
 */
#include "foundation/graphics/graphic_manager.h"

#include <array>

#include "engine/render/quality_settings.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "foundation/variables/variable_so.h"

namespace {

constexpr int highQuality = 2;

struct Tier {
    float lodBias;
    int mipmapLimit;
    PipelineSettings pipeline;
};

// Indexed by level, from the cheapest to the costliest.
constexpr std::array<Tier, 3> tiers{{
    {0.6f, 1, {.multisampling = 1, .renderScale = 0.75f, .shadowDistance = 0, .additionalLights = 0}},
    {1, 0, {.multisampling = 2, .renderScale = 0.9f, .shadowDistance = 30, .additionalLights = 2}},
    {2, 0, {.multisampling = 4, .renderScale = 1, .shadowDistance = 100, .additionalLights = 4}},
}};

/// Outlives the scenes, and so their managers.
struct AppliedParticleQuality final : System {
    int tier = highQuality;
    Event<int> Changed;
};

/// The settings that return to the highest tier's when a scene ends.
void ApplyPipeline(int level) {
    Service<QualitySettings>().pipeline = tiers[level].pipeline;
}

void ApplyQuality(int level) {
    const Tier& tier = tiers[level];
    QualitySettings& quality = Service<QualitySettings>();
    quality.shadows = level > GraphicManager::LowQuality;
    quality.lodBias = tier.lodBias;
    quality.mipmapLimit = tier.mipmapLimit;
}

}  // namespace

int GraphicManager::ParticleQuality() {
    return Service<AppliedParticleQuality>().tier;
}

Event<int>& GraphicManager::ParticleQualityChanged() {
    return Service<AppliedParticleQuality>().Changed;
}

void GraphicManager::UpdateGraphics() {
    if (!graphicSO) {
        Log::Warning("GraphicManager needs a graphics setting.");
        return;
    }
    const int tier = Clamp(graphicSO->Value(), graphicSO->min, graphicSO->max);
    Service<AppliedParticleQuality>().tier = tier;
    // Raised after the tier is stored, so a listener that asks for ParticleQuality gets the new
    // one.
    ParticleQualityChanged().Raise(tier);

    // The setting's own range may be wider than the table, so the index is limited apart from the
    // particle tier.
    const int level = Clamp(tier, LowQuality, highQuality);
    ApplyQuality(level);
    ApplyPipeline(level);
    if (cam) cam->postProcessing = cam->renderShadows = level > LowQuality;
}

void GraphicManager::OnWake() {
    if (!cam) cam = Camera::Main();
}

void GraphicManager::OnEnable() {
    if (graphicSO) graphicSO->onValueChange.Subscribe(*this, &GraphicManager::OnGraphicSettingChanged);
}

void GraphicManager::OnFirstFrame() {
    if (!cam) cam = Camera::Main();  // it may have woken after this component
    UpdateGraphics();
    if (Prefs().HasKey(FrameRateCheckKey)) return;
    // Marked as done before the check runs, so a player who quits halfway is not measured again.
    Prefs().SetInt(FrameRateCheckKey, 1);
    Prefs().Save();
    StartRoutine(CheckFirstPlayFrameRate());
}

void GraphicManager::OnDisable() {
    if (graphicSO) graphicSO->onValueChange.Unsubscribe(*this);
    ApplyPipeline(highQuality);
}

void GraphicManager::OnGraphicSettingChanged(int /*oldValue*/, int /*newValue*/) {
    UpdateGraphics();
}

Routine GraphicManager::CheckFirstPlayFrameRate() {
    float rate = 0;
    // A slow device at the top tier drops to medium, is measured again, and if still slow drops to
    // low. A setting already at or below a step is left alone.
    for (const int lowerTier : {MediumQuality, LowQuality}) {
        // The captured reference stays valid because this routine waits for the measurement to
        // finish.
        co_await MeasureFrameRate(FrameRateCheckDuration, [&rate](float measured) { rate = measured; });
        if (rate >= MinimumFrameRate || !graphicSO) co_return;
        if (graphicSO->Value() > lowerTier) graphicSO->SetValue(lowerTier);
    }
}

Routine GraphicManager::MeasureFrameRate(float duration, std::function<void(float)> onComplete) {
    float frames = 0;
    float elapsed = 0;
    do {
        co_await NextFrame();
        ++frames;
        // Unscaled time keeps slow motion or a pause from distorting the rate.
        elapsed += Time().UnscaledDelta();
    } while (elapsed < duration);
    // An average over the whole span: 120 frames in 2 seconds give 60.
    onComplete(elapsed > 0 ? frames / elapsed : 0);
}
