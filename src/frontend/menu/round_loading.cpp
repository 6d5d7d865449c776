/*
 * Checks for the loading overlay, and gives it the next scene together with the node of the start
 * sound.
 */
#include "frontend/menu/round_loading.h"

#include "foundation/audio/sound_setting.h"
#include "frontend/boot/ui_loading.h"

namespace {

constexpr float tipSeconds = 2;

}  // namespace

bool CheckLoadingOverlay() {
    if (!UILoading::Instance) Log::Error("No UILoading instance exists in the scene.");
    return static_cast<bool>(UILoading::Instance);
}

void LoadRound(const std::string& sceneName, SoundSetting& startSound) {
    startSound.Play();
    // The instance is used unchecked, so CheckLoadingOverlay has to have returned true beforehand.
    UILoading::Instance->keepObject->AddKeepObject(startSound.audioSource->GetNode());
    UILoading::Instance->LoadScene(sceneName, tipSeconds, /*showEndButton=*/true, /*showNewText=*/true);
}
