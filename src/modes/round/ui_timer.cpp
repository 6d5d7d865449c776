/*
 * Writes the countdown's remaining time into a label each frame, shows the hint while the
 * countdown has neither started nor finished, and plays the tweens for added time.
 */
#include "modes/round/ui_timer.h"

#include <fmt/core.h>

#include "engine/scene/world.h"
#include "engine/ui/ui_tweens.h"

void UITimer::ShowTimerAdd() const {
    if (timerText) {
        TweenUniformScale(timerText->GetNode(), timerScaleTS);
        TweenColor(*timerText, timerColorTS);
    }
    if (timerAddCG) TweenAlpha(*timerAddCG, timerAlphaTS);
}

void UITimer::OnFirstFrame() {
    if (!countdown) countdown = World::Current().SceneRoot().FindInChildren<ICountdown>();
    if (timerAddCG) timerAddCG->alpha = 0;
    ShowHint(true);
}

void UITimer::OnFrame() {
    if (!timerText || !countdown) return;
    ShowHint(!countdown->IsRunning() && !countdown->HasFinished());
    timerText->text = fmt::format("{:.3f}", countdown->TimeLeft());
    // The label lays its characters out in reverse, so 7.25 is formatted as "7.250" and handed
    // over as "052.7".
    std::ranges::reverse(timerText->text);
}

void UITimer::OnDisable() {
    if (Instance == this) Instance = nullptr;
}

void UITimer::ShowHint(bool on) const {
    if (tutorialTextGO) tutorialTextGO->SetActive(on);
}
