/*
 * Writes both settings and the age group first, then closes the pop-up, waits 0.4 seconds and has
 * the start page load the next scene.
 */
#include "frontend/boot/ui_age.h"

#include "engine/storage/preferences.h"

namespace {

constexpr float closingSeconds = 0.4f;

}  // namespace

void UIAge::Choose(AgeGroup group) {
    violentEffect->SetValue(group.violence);
    symbolSetting->SetValue(group.symbols);
    Prefs().SetInt(AgeGroupKey, group.stored);
    StartRoutine(LoadNextScene());
}

Routine UIAge::LoadNextScene() {
    ageSelectionPopUp->Show(false);
    co_await Seconds(closingSeconds);
    startPageManager->LoadNextScene();
}
