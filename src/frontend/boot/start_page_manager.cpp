/*
 * Goes straight to loading when an age group is stored, and otherwise opens the pop-up and leaves
 * it to a later LoadNextScene call to move on.
 */
#include "frontend/boot/start_page_manager.h"

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "frontend/boot/scene_loading.h"

void StartPageManager::OnFirstFrame() {
    if (Prefs().HasKey(ageGroupKey)) {
        LoadNextScene();
    } else {
        ageSelectionPopUp->Show(true);
    }
}

void StartPageManager::LoadNextScene() {
    if (!nextSceneName.empty() && !load) StartRoutine(LoadingNextScene());
}

Routine StartPageManager::LoadingNextScene() {
    if (loadingImage) TweenUniformScale(loadingImage->GetNode(), loadingImageScaleTS);
    const double startedAt = Time().RealNow();
    load = StartLoadingScene(nextSceneName);
    if (!load) co_return;

    load->allowActivation = false;
    // Both conditions must be met: with a minimum of 1.5 seconds, a scene ready after 0.4 is still
    // held back until 1.5.
    while (load->Progress() < SceneLoad::readyProgress || Time().RealNow() - startedAt < minLoadingTime) {
        co_await NextFrame();
    }
    load->allowActivation = true;
}
