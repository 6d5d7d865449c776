/*
 * Runs the loading overlay, which outlives the scenes it loads. LoadScene starts a routine that
 * shows the bar, starts the load and follows it to the end. Then the overlay either closes by
 * itself or waits for ClickOnStart. Both ways end in ResetLoadingUI, which also lets go of the
 * load.
 */
#include "frontend/boot/ui_loading.h"

#include "engine/scene/world.h"
#include "frontend/boot/scene_loading.h"
#include "frontend/windows/main_menu_sound_manager.h"

void UILoading::OnWake() {
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    GetNode().SetParent(nullptr, /*keepWorldPose=*/false);
    GetNode().KeepAcrossScenes();
    ResetLoadingUI();
}

void UILoading::LoadScene(const std::string& sceneName, float minimumLoadingDuration, bool showEndButton,
                          bool showNewText) {
    if (IsBusy()) return;
    if (showNewText) textLoader->ShowNewText();
    StartRoutine(LoadSceneAsync(sceneName, minimumLoadingDuration, showEndButton));
}

void UILoading::ClickOnStart() {
    // A click counts only once a load exists and is done.
    if (!sceneLoadOperation || !sceneLoadOperation->IsDone()) return;
    PlayMenuSound(&MainMenuSoundManager::PlayClickButtonSound);
    ResetLoadingUI();
}

// The name is taken by value, since a routine can outlive the string its caller passed.
Routine UILoading::LoadSceneAsync(std::string sceneName, float minimumDuration, bool showEndButton) {
    loadingCanvas->SetEnabled(true);
    loadingSliderPanel->SetActive(true);
    loadingButtonPanel->SetActive(false);
    SetLoadingProgress(0);

    const auto load = sceneLoadOperation = StartLoadingScene(sceneName);
    if (!load) {
        ResetLoadingUI();
        co_return;
    }

    // The bar runs ahead of neither the load nor the minimum duration.
    const double startedAt = Time().RealNow();
    float displayedProgress = 0;
    // A finished load alone does not end the loop: the bar must also have reached 1, which takes
    // the minimum duration.
    while (!load->IsDone() || displayedProgress < 1) {
        const float elapsed = static_cast<float>(Time().RealNow() - startedAt);
        // Without a minimum the time share is full from the start, which also avoids dividing by
        // zero.
        const float timeShare = minimumDuration > 0 ? Clamp01(elapsed / minimumDuration) : 1;
        // The smaller share wins: with the load at 60% of ready and 1 of 4 seconds gone, the bar
        // shows 25%.
        displayedProgress = std::min(Clamp01(load->Progress() / SceneLoad::readyProgress), timeShare);
        SetLoadingProgress(displayedProgress);
        co_await NextFrame();
    }

    loadingSliderPanel->SetActive(false);
    if (showEndButton) {
        // The load stays stored here, because ClickOnStart checks it before it closes the overlay.
        loadingButtonPanel->SetActive(true);
    } else {
        ResetLoadingUI();
    }
}

void UILoading::SetLoadingProgress(float progress) {
    // Progress runs from 0 to 1 and is mapped onto the slider's own range; the text shows 0.256 as
    // "26%".
    loadingSlider->SetValue(Lerp(loadingSlider->MinValue(), loadingSlider->MaxValue(), progress));
    loadingText->text = fmt::format("{}%", RoundToInt(progress * 100));
}

void UILoading::ResetLoadingUI() {
    keepObject->RemoveKeepObject();
    sceneLoadOperation = nullptr;
    loadingCanvas->SetEnabled(false);
    loadingSliderPanel->SetActive(false);
    loadingButtonPanel->SetActive(false);
}
