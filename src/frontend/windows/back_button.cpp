/*
 * Turns the back key into a press of one marked button. The elements are walked from last to
 * first, and the first with an enabled marker, a button and a clear centre takes the press.
 */
#include "frontend/windows/back_button.h"

#include <ranges>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_scene.h"

namespace {

/// A press at its centre would reach it.
bool IsReachable(const UIElement& element) {
    if (!element.pressable || !element.IsVisible()) return false;
    // A button under another window fails here, because the element found at its centre belongs to
    // a different node.
    const auto top = Service<UIScene>().ElementAt(element.rect->ScreenRect().Center());
    return top && &top->GetNode() == &element.GetNode();
}

}  // namespace

void BackButton::OnEnable() {
    Service<BackKey>();  // from now on, the key is listened to
}

void BackKey::OnPhase(Phase phase) {
    if (phase != Phase::Interface || !Service<Input>().WasPressed(Key::Escape)) return;
    for (const UIElement& element : std::views::reverse(Service<UIScene>().Elements())) {
        const Node& node = element.GetNode();
        const auto marker = node.Find<BackButton>();
        const auto button = node.Find<Button>();
        if (!marker || !marker->IsEnabled() || !button || !IsReachable(element)) continue;
        // Leaving the loop at once keeps a single key press from closing two windows.
        return button->Clicked.Raise();
    }
}
