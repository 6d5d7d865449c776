#pragma once

#include "frontend/windows/window_slide.h"
#include "modes/round/fortress_bindings.h"
#include "modes/round/mode_bindings.h"

class GraphicManager;
class UIWindowPopUp;

/// Freezes the round behind a window from which the player goes on, changes the settings or leaves. It wakes closed.
class UIGamePauseMenu final : public Component {
public:
    Handle<IZombieRun> zombie;  // unset: it serves the round in the scene, the tank's or the fortress's
    Handle<Canvas> canvas;
    Handle<UIRect> windowT;
    Handle<Image> bg;
    Handle<UIWindowPopUp> settingWindow;
    Handle<GraphicManager> graphicManager;
    // The end values are the open and the closed look.
    TweenSettings<float> bgAlphaInTS;
    TweenSettings<float> bgAlphaOutTS;
    TweenSettings<Vec2> windowMoveInTS;
    TweenSettings<Vec2> windowMoveOutTS;

    /// Asking for the state already asked for does nothing.
    void Show(bool on, bool immediately);

    void ClickOnOpen() { RequestPause(true); }
    void ClickOnContinue() { RequestPause(false); }
    void ClickOnSettings();
    void ClickOnCloseSettings();
    void ClickOnExit();

protected:
    void OnWake() override { Show(false, /*immediately=*/true); }
    void OnDestroy() override;

    /// Who is paused and left: the zombie run when it is bound, else the round in the scene.
    Handle<IRoundFlow> Flow() const;

private:
    void RequestPause(bool on);

    Sequence animationSequence;
    std::optional<bool> targetState;
};
