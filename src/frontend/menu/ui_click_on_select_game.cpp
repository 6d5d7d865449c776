/*
 * Drives one mode's menu button: a click hands its game type to the menu manager, and
 * RecordSelection counts choices in the preferences. The badge state is worked out again every
 * frame, so a badge shown or hidden elsewhere gains or loses its pulse without a call.
 */
#include "frontend/menu/ui_click_on_select_game.h"

#include "engine/storage/preferences.h"
#include "frontend/menu/main_menu_manager.h"

namespace {

constexpr float badgePulseScale = 1.1f;

}  // namespace

void UIClickOnSelectGame::OnWake() {
    if (newBadge) newBadgeTween.Attach(newBadge->GetNode());
}

void UIClickOnSelectGame::OnClick() {
    mainMenuManager->ClickOnSelectGameType(gameType);
}

void UIClickOnSelectGame::SetSelect(bool on) const {
    panelImage->sprite = on ? selectPanel : unselectPanel;
    IconImage->sprite = on ? selectIcon : unselectIcon;
}

void UIClickOnSelectGame::RecordSelection() {
    const int count = Prefs().GetInt(SelectionCountKey());
    // The stored count climbs 0, 1, 2, 3 and stays there, so later selections write nothing to
    // storage.
    if (count < SelectionsBeforePulseStops) {
        Prefs().SetInt(SelectionCountKey(), count + 1);
        Prefs().Save();
    }
    RefreshBadge();
}

void UIClickOnSelectGame::RefreshBadge() {
    const bool shows = newBadge && newBadge->GetNode().IsActive();
    newBadgeTween.SetRunning(shows && Prefs().GetInt(SelectionCountKey()) < SelectionsBeforePulseStops,
                             ScalePulse::Breathing(badgePulseScale));
}
