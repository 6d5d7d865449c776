#pragma once

#include "frontend/boot/start_page_manager.h"

/// The age gate's buttons. The younger the player, the milder the hits and the more help with aiming.
class UIAge : public Component {
public:
    std::string AgeGroupKey = StartPageManager::ageGroupKey;
    IntSO* symbolSetting = nullptr;
    IntSO* violentEffect = nullptr;
    Handle<StartPageManager> startPageManager;
    Handle<UIWindowPopUp> ageSelectionPopUp;

    void ClickOnUnder7() { Choose({.stored = 7, .violence = 0, .symbols = 3}); }
    void ClickOn7to12() { Choose({.stored = 12, .violence = 1, .symbols = 2}); }
    void ClickOn12to18() { Choose({.stored = 18, .violence = 2, .symbols = 1}); }
    void ClickOnAbove18() { Choose({.stored = 100, .violence = 2, .symbols = 1}); }

private:
    struct AgeGroup {
        int stored;
        int violence;
        int symbols;
    };

    void Choose(AgeGroup group);
    Routine LoadNextScene();
};
