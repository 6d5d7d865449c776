#pragma once

#include "engine/ui/label.h"
#include "foundation/save/game_level_settings_so.h"

class MainMenuManager;

/// What a mode may add to a difficulty button, on the same node: the football mode's card of the opponent.
class IDifficultyCard {
public:
    virtual ~IDifficultyCard() = default;

    virtual void SetSelected(bool selected) = 0;
};

/// One difficulty's button.
class UIClickOnSelectDifficulty : public Component {
public:
    Handle<MainMenuManager> mainMenuManager;
    GameDifficultyType difficultyType = GameDifficultyType::Easy;
    Handle<Node> SelectImage;
    Handle<Label> nameText;
    Color selectColor;
    Color unselectColor;

    void OnClick();
    void SetSelect(bool on) const;
};

/// One mode's difficulty buttons.
class UIDifficultyPanel : public Component {
public:
    std::vector<Handle<UIClickOnSelectDifficulty>> difficulties;
    Handle<Label> heading;  // optional; the modes' panels may share one
    std::string headingText;

    void UpdateDifficulties(GameDifficultyType selected) const;
    void SetActive(bool active) const;
};
