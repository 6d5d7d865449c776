#pragma once

#include "content/ui/buttons.h"
#include "frontend/menu/main_menu_manager.h"

/// The places of the menu's page that the modes and the hints build on.
struct MenuPage {
    Handle<Node> modeBar;
    Handle<Node> difficultyBar;
    Handle<Label> upgradeBadge;
    // Each of these fills a slot of its own.
    Handle<Button> play;
    Handle<Button> upgrades;
    Handle<Button> tasks;
    Handle<Button> dailyMission;
};

/// All that shows while no window is open, wired to `menu`. The balance lies over the windows too, which share it.
MenuPage AddMenuPage(Node& scene, MainMenuManager& menu);

UIClickOnSelectGame& AddModeButton(const MenuPage& page, MainMenuManager& menu, const Placement& placement,
                                   GameType type, const Sprite& icon, const Sprite& paleIcon);
UIDifficultyPanel& AddDifficulties(const MenuPage& page, MainMenuManager& menu);
