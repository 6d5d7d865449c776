/*
 * Closes the briefing panel and starts the run; once the Briefing phase is over, a further press
 * on continue neither clicks nor starts anything.
 */
#include "modes/zombie/hud/zombie_tutorial.h"

#include "engine/ui/canvas.h"
#include "frontend/windows/main_menu_sound_manager.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"

void ZombieTutorial::Continue() {
    if (!game || game->State() != ZombieGameplayManager::Phase::Briefing) return;
    if (MainMenuSoundManager::Instance) MainMenuSoundManager::Instance->PlayClickButtonSound();
    Show(false);
    game->Begin();
}

void ZombieTutorial::Show(bool on) {
    if (canvas) canvas->SetEnabled(on);
}
