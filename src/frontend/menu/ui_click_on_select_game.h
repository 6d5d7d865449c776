#pragma once

#include "engine/ui/image.h"
#include "foundation/save/game_level_settings_so.h"
#include "frontend/menu/scale_pulse.h"

class MainMenuManager;

/// One mode's button in the menu.
class UIClickOnSelectGame : public Component {
public:
    static constexpr int SelectionsBeforePulseStops = 3;

    Handle<MainMenuManager> mainMenuManager;
    GameType gameType = GameType::Sniper;
    Handle<Node> lockIcon;
    Handle<Image> panelImage;
    Sprite selectPanel;
    Sprite unselectPanel;
    Handle<Image> IconImage;
    Sprite selectIcon;
    Sprite unselectIcon;
    Handle<UIRect> newBadge;  // optional; pulses until the mode has been selected a few times

    void OnClick();
    /// `on`: the mode can be played.
    void Initialize(bool on) const { lockIcon->SetActive(!on); }
    void SetSelect(bool on) const;
    void RecordSelection();

protected:
    void OnWake() override;
    void OnEnable() override { RefreshBadge(); }
    void OnFrame() override { RefreshBadge(); }
    void OnDisable() override { newBadgeTween.Stop(); }

private:
    std::string SelectionCountKey() const { return "MainMenu.NewBadgeSelections." + NameOf(gameType); }
    void RefreshBadge();

    ScalePulse newBadgeTween;
};
