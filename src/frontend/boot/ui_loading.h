#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "frontend/boot/loading_text_loader.h"
#include "frontend/boot/ui_loading_keep_object.h"

/// The overlay that covers every change of scene. It lasts for the whole run.
class UILoading : public Component {
public:
    static inline Handle<UILoading> Instance;

    Handle<Canvas> loadingCanvas;
    Handle<UILoadingKeepObject> keepObject;
    Handle<LoadingTextLoader> textLoader;
    Handle<Slider> loadingSlider;
    Handle<Node> loadingSliderPanel;
    Handle<Node> loadingButtonPanel;
    Handle<Label> loadingText;  // the percentage

    /// A load runs, or the start button waits.
    bool IsBusy() const { return sceneLoadOperation != nullptr; }

    /// Ignored while busy. The new scene starts as soon as it has loaded, behind the overlay, which stays for at least
    /// `minimumLoadingDuration` real seconds and, with `showEndButton`, until the player taps start.
    void LoadScene(const std::string& sceneName, float minimumLoadingDuration, bool showEndButton, bool showNewText);
    void ClickOnStart();

protected:
    void OnWake() override;

private:
    Routine LoadSceneAsync(std::string sceneName, float minimumDuration, bool showEndButton);
    void SetLoadingProgress(float progress);
    void ResetLoadingUI();

    std::shared_ptr<SceneLoad> sceneLoadOperation;
};
