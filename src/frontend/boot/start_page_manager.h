#pragma once

#include "engine/scene/scenes.h"
#include "frontend/windows/ui_window_pop_up.h"

/// The first screen: asks for the player's age once, then moves on.
class StartPageManager : public Component {
public:
    static constexpr const char* ageGroupKey = "AgeGroup";

    std::string nextSceneName;
    Handle<UIRect> loadingImage;  // pulses while the next scene loads
    TweenSettings<float> loadingImageScaleTS;
    float minLoadingTime = 1.5f;  // real seconds
    Handle<UIWindowPopUp> ageSelectionPopUp;

    /// Only the first call starts a load.
    void LoadNextScene();

protected:
    void OnFirstFrame() override;

private:
    Routine LoadingNextScene();

    std::shared_ptr<SceneLoad> load;
};
