#pragma once

#include "content/ui/buttons.h"
#include "frontend/windows/main_menu_sound_manager.h"
#include "frontend/windows/ui_window_pop_up.h"

struct Window {
    static constexpr float bodyWidth = 900;
    static constexpr float tallestBody = 1060;  // that leaves the balance clear on the shortest screen

    UIWindowPopUp& popup;
    Node& body;  // the room inside the frame, below the title

    /// Adds a component that is refreshed each time the window opens.
    template <std::derived_from<IInitializable> T>
    T& AddRefreshed(Node& node) const {
        T& item = node.Add<T>();
        popup.initializeItems.emplace_back(item);
        return item;
    }
};

/// A closed popup with a title, on a canvas of its own. Call it while a scene or a template is being built.
Window AddWindow(Node& parent, std::string name, std::string title, float bodyHeight);

/// A red cross on the window's corner, silent and bound to nothing.
Button& AddSilentCloseButton(const Window& window);
/// The same with the sound of closing, for a handler that makes none.
Button& AddCloseButton(const Window& window);

/// The click, close, error and buy sounds that the scene's rules ask for.
MainMenuSoundManager& AddButtonSounds(Node& scene);
