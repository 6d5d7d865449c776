#pragma once

class GraphicManager;
class Node;
class UIGamePauseMenu;

/// What the menu says.
struct PauseWords {
    const char* title;
    const char* resume;
    const char* settings;
    const char* exit;
};

/// The round's words, and Escape both opens the menu and resumes from it.
PauseWords RoundPauseWords();

/// The menu with its settings window, and in the top left corner of `controls` the button that opens it. With
/// `answersBackKey` off the mode reads Escape itself, and the menu's buttons leave it alone, or one press would act
/// twice; the settings' close answers it either way, so that Escape from the settings resumes the run.
UIGamePauseMenu& AddPauseMenu(Node& scene, Node& controls, GraphicManager& graphics,
                              const PauseWords& words = RoundPauseWords(), bool answersBackKey = true);
