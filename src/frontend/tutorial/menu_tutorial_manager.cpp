/*
 * Settles at the first frame what becomes of hint groups left half done, then lets each hint
 * decide whether to show. CompleteTutorial writes a hint's key on request, if the rule for that
 * key allows it, and has the hints look again.
 */
#include "frontend/tutorial/menu_tutorial_manager.h"

#include "engine/storage/preferences.h"

namespace {

using Group = std::vector<TutorialMenuClick*>;

/// `None` unless the group is half done.
TutorialRestartType RestartTypeOf(const Group& group) {
    if (std::ranges::all_of(group, &TutorialMenuClick::IsComplete)) return TutorialRestartType::None;
    // Searching from the back finds the last done hint in list order, and its setting decides for
    // the whole group: with A and B done and C open, B's counts.
    const auto lastDone = std::ranges::find_if(group.rbegin(), group.rend(), &TutorialMenuClick::IsComplete);
    return lastDone == group.rend() ? TutorialRestartType::None : (*lastDone)->tutorialRestartType;
}

}  // namespace

void MenuTutorialManager::OnFirstFrame() {
    // Groups come first, because a reset reactivates nodes and CheckForShowing passes over
    // inactive ones.
    ReconcileTutorialGroups();
    UpdateAllTutorials();
}

void MenuTutorialManager::CompleteTutorial(const std::string& saveKey) const {
    const auto rule = std::ranges::find(completeTutorialConditions, saveKey, &TutorialCompleteCondition::key);
    // A key without a rule is completed unconditionally.
    if (rule != completeTutorialConditions.end() && !HasAllKeys(rule->conditions)) return;
    Prefs().SetInt(saveKey, 0);
    UpdateAllTutorials();
}

void MenuTutorialManager::UpdateAllTutorials() const {
    for (const auto& hint : tutorialMenuClicks) {
        if (hint) hint->CheckForShowing();
    }
}

void MenuTutorialManager::ReconcileTutorialGroups() const {
    std::map<int, Group> groups;
    for (const auto& hint : tutorialMenuClicks) {
        if (hint && hint->groupNumber >= 0) groups[hint->groupNumber].push_back(hint.Get());
    }

    bool changed = false;
    for (const auto& [number, group] : groups) {
        const TutorialRestartType restart = RestartTypeOf(group);
        if (restart == TutorialRestartType::Done) std::ranges::for_each(group, &TutorialMenuClick::MarkComplete);
        if (restart == TutorialRestartType::Reset) std::ranges::for_each(group, &TutorialMenuClick::ResetCompletion);
        changed |= restart != TutorialRestartType::None;
    }
    if (changed) Prefs().Save();
}
