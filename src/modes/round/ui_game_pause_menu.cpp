/*
 * Opens and closes the pause window and switches the time scale between 0 and 1 along with it. The
 * buttons ask the round's flow first, and the menu shows itself only if there is no flow or the
 * flow declines. Until the first Show, targetState is unset, so the closing call on waking is not
 * taken for a repeat.
 */
#include "modes/round/ui_game_pause_menu.h"

#include "engine/scene/world.h"
#include "foundation/graphics/graphic_manager.h"
#include "frontend/windows/main_menu_sound_manager.h"
#include "frontend/windows/ui_window_pop_up.h"
#include "modes/round/current_round.h"

void UIGamePauseMenu::Show(bool on, bool immediately) {
    if (targetState == on) return;
    targetState = on;
    animationSequence.Stop();
    Time().scale = on ? 0 : 1;
    const WindowSlide slide{*canvas, *bg, *windowT};
    animationSequence = on ? slide.Open(bgAlphaInTS, windowMoveInTS, immediately)
                           : slide.Close(bgAlphaOutTS, windowMoveOutTS, immediately);
}

void UIGamePauseMenu::OnDestroy() {
    animationSequence.Stop();
    // Only a menu destroyed while open gives time back; otherwise the scale of 0 would outlive it.
    if (targetState == true) Time().scale = 1;
}

void UIGamePauseMenu::ClickOnSettings() {
    settingWindow->Show(true);
}

void UIGamePauseMenu::ClickOnCloseSettings() {
    settingWindow->Show(false);
    graphicManager->UpdateGraphics();
    PlayMenuSound(&MainMenuSoundManager::PlayCloseButtonSound);
}

void UIGamePauseMenu::ClickOnExit() {
    // Closing comes first, so that time runs again before the flow leaves the round.
    Show(false, /*immediately=*/true);
    if (const Handle<IRoundFlow> flow = Flow()) flow->Exit();
}

Handle<IRoundFlow> UIGamePauseMenu::Flow() const {
    if (zombie) return zombie;
    return CurrentRound();
}

void UIGamePauseMenu::RequestPause(bool on) {
    // A round that freezes itself calls back to show the menu.
    const Handle<IRoundFlow> flow = Flow();
    if (!flow || !flow->RequestPause(on)) Show(on, /*immediately=*/false);
}
