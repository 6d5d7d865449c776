/*
 * Builds the guide window as a column of advice cards, with its height reckoned from their number.
 * Its close button goes through the menu manager and not straight to the popup.
 */
#include "content/screens/menu/mode_windows.h"
#include "content/texts/menu_texts.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "frontend/menu/main_menu_manager.h"

void AddAdvice(Node& parent, const Placement& placement, const Advice& advice) {
    Node& card = AddCard(parent, "Advice", placement);
    // The icon takes up 24 to 140 units from the right, and the text stops at 164, which leaves 24
    // between them.
    AddIcon(card, "Icon", FromRight(24, {116, 116}, 4), advice.icon);
    AddText(card, "Text", Stretched(24, 16, 164, 8), advice.text, lettering::body.Right().Wrapped());
}

UIWindowPopUp& AddGuideWindow(Node& parent, MainMenuManager& menu, std::initializer_list<Advice> guide) {
    constexpr float rowHeight = 184;
    Rows rows;
    const Window window =
        AddWindow(parent, "Guide Window", texts::guide_window::title, rows.HeightOf(guide.size(), rowHeight));
    for (const Advice& advice : guide) AddAdvice(window.body, rows.Next(rowHeight), advice);
    Bind(AddCloseButton(window), menu, &MainMenuManager::ClickOnShowInfoWindow, false);
    return window.popup;
}
