#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "modes/round/round_widget.h"

/// The countdown that the timer shows.
class ICountdown {
public:
    virtual ~ICountdown() = default;

    virtual bool IsRunning() const = 0;
    virtual bool HasFinished() const = 0;
    /// In seconds.
    virtual float TimeLeft() const = 0;
};

/// The time that is left, to a thousandth of a second, and a hint until it starts to run.
class UITimer final : public RoundWidget<UITimer> {
public:
    Handle<ICountdown> countdown;  // found in the scene when unset
    Handle<Node> tutorialTextGO;
    Handle<Label> timerText;  // is handed its characters backward, so its order must be `CharactersReversed`
    TweenSettings<float> timerScaleTS{.to = 1};
    TweenSettings<Color> timerColorTS;
    Handle<CanvasGroup> timerAddCG;  // the badge for added time
    TweenSettings<float> timerAlphaTS;

    void ShowTimerAdd() const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void ShowHint(bool on) const;
};
