#pragma once

#include "frontend/tutorial/tutorial_menu_click.h"

/// The keys that must exist before the hint `key` may be completed through the manager.
struct TutorialCompleteCondition {
    std::string key;
    TutorialKeys conditions;
};

/// Leads a new player through the menu's hints.
class MenuTutorialManager : public Component {
public:
    static inline Handle<MenuTutorialManager> Instance;

    std::vector<TutorialCompleteCondition> completeTutorialConditions;
    std::vector<Handle<TutorialMenuClick>> tutorialMenuClicks;  // every hint of the scene, in order

    void CompleteTutorial(const std::string& saveKey) const;
    void UpdateAllTutorials() const;

protected:
    void OnWake() override { Instance = this; }
    void OnFirstFrame() override;

private:
    void ReconcileTutorialGroups() const;
};
