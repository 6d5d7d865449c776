/*
 * Passes difficulty clicks to the menu manager, and paints the chosen button and its panel's
 * heading.
 */
#include "frontend/menu/ui_difficulty_panel.h"

#include "frontend/menu/main_menu_manager.h"
#include "frontend/windows/main_menu_sound_manager.h"

void UIClickOnSelectDifficulty::OnClick() {
    mainMenuManager->ClickOnSelectDifficulty(difficultyType);
    PlayMenuSound(&MainMenuSoundManager::PlayClickButtonSound);
}

void UIClickOnSelectDifficulty::SetSelect(bool on) const {
    SelectImage->SetActive(on);
    nameText->color = on ? selectColor : unselectColor;
    if (const auto card = GetNode().Find<IDifficultyCard>()) card->SetSelected(on);
}

void UIDifficultyPanel::UpdateDifficulties(GameDifficultyType selected) const {
    for (const auto& button : difficulties) {
        // Every button is told either way, so the former choice loses its highlight.
        if (button) button->SetSelect(button->difficultyType == selected);
    }
}

void UIDifficultyPanel::SetActive(bool active) const {
    GetNode().SetActive(active);
    // Only a panel being shown writes the heading. With a shared label, a panel being hidden would
    // otherwise overwrite the visible one's text.
    if (active && heading && !headingText.empty()) heading->text = headingText;
}
