/*
 * Shows one menu hint while its conditions hold and remembers in the preferences that it is done.
 * Only the presence of a key is tested, so the stored value of 0 carries no meaning. Finishing a
 * hint writes its key and can make the manager check the hints again, which is how one hint opens
 * the next.
 */
#include "frontend/tutorial/tutorial_menu_click.h"

#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "frontend/tutorial/menu_tutorial_manager.h"

namespace {

bool HasKey(const std::string& key) {
    return Prefs().HasKey(key);
}

}  // namespace

bool HasAllKeys(const TutorialKeys& keys) {
    return std::ranges::all_of(keys, HasKey);
}

void TutorialMenuClick::OnWake() {
    canvas->SetEnabled(false);
    if (IsComplete()) GetNode().SetActive(false);
}

void TutorialMenuClick::OnEnable() {
    if (setTutorialDoneOnButton && clickButton) clickButton->Clicked.Subscribe(*this, &TutorialMenuClick::TutorialDone);
}

void TutorialMenuClick::OnDisable() {
    if (clickButton) clickButton->Clicked.Unsubscribe(*this);
}

bool TutorialMenuClick::IsComplete() const {
    return !saveKey.empty() && HasKey(saveKey);
}

bool TutorialMenuClick::HasEnded() const {
    // The check for an empty list matters: HasAllKeys is true for one, which would end every hint
    // that has no such conditions.
    return HasKey(saveKey) || std::ranges::any_of(endConditionsAny, HasKey) ||
           (!endConditionsAll.empty() && HasAllKeys(endConditionsAll));
}

void TutorialMenuClick::CheckForShowing() {
    if (!GetNode().IsActiveSelf()) return;
    // An empty showConditions list counts as met.
    canvas->SetEnabled(HasAllKeys(showConditions) && !HasEnded());
    if (canvas->IsEnabled() && anim && !animName.empty()) anim->Play(animName);
}

void TutorialMenuClick::TutorialDone() {
    // The key is written first, so that the hints checked below already see it.
    Prefs().SetInt(saveKey, 0);
    canvas->SetEnabled(false);
    if (callForNextTutorialOnComplete && MenuTutorialManager::Instance) {
        MenuTutorialManager::Instance->UpdateAllTutorials();
    }
}

void TutorialMenuClick::MarkComplete() {
    if (saveKey.empty()) return;
    Prefs().SetInt(saveKey, 0);
    canvas->SetEnabled(false);
    // With its node inactive, the hint is passed over by CheckForShowing.
    GetNode().SetActive(false);
}

void TutorialMenuClick::ResetCompletion() {
    if (saveKey.empty()) return;
    Prefs().DeleteKey(saveKey);
    // The canvas stays hidden until the next CheckForShowing.
    canvas->SetEnabled(false);
    GetNode().SetActive(true);
}
