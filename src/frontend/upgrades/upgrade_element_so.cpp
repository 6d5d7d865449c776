#include "frontend/upgrades/upgrade_element_so.h"

#include "engine/math/scalar.h"
#include "engine/storage/preferences.h"
#include "frontend/tasks/daily_task_so.h"

int UpgradeElementSO::GetLevel() const {
    return levelEntity ? Clamp(levelEntity->Value(), 0, GetMaxLevel()) : 0;
}

int UpgradeElementSO::GetMaxLevel() const {
    return std::max(static_cast<int>(levels.size()) - 1, 0);
}

float UpgradeElementSO::GetCurrentLevelValue() const {
    return levels.empty() ? 0 : levels[GetLevel()].value;
}

float UpgradeElementSO::GetNextLevelValue() const {
    return CanUpgrade() ? levels[GetLevel() + 1].value : GetCurrentLevelValue();
}

std::string UpgradeElementSO::GetValueText(float value) const {
    if (isInt) return std::to_string(RoundToInt(value));
    std::string text = fmt::format("{:.2f}", std::round(value * 100) / 100);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

void UpgradeElementSO::Upgrade() {
    if (!CanUpgrade()) return;
    BringTasksUpToDate();
    RaiseLevel();
}

bool UpgradeElementSO::Buy(IntSO& coin) {
    // A new day's tasks are stored with a flush of their own, which must come before the charge, not between it and
    // the level.
    BringTasksUpToDate();
    if (!IsAffordable(coin.Value())) return false;
    coin.Sub(GetUpgradePrice());
    RaiseLevel();
    Prefs().Save();
    return true;
}

void UpgradeElementSO::BringTasksUpToDate() const {
    // While this level is still for sale, so that the purchase can count for a new day's tasks.
    if (dailyTaskEntity) dailyTaskEntity->Initialize();
}

void UpgradeElementSO::RaiseLevel() const {
    levelEntity->SetValue(GetLevel() + 1);
    if (dailyTaskEntity && !upgradeTaskTypes.empty()) dailyTaskEntity->TaskDone(upgradeTaskTypes, 1);
}
