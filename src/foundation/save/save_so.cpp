/*
 * Wipes first when the launch counter reads 0, then counts the launch, and loads the variables
 * last, so that they never pick up values the wipe removes.
 */
#include "foundation/save/save_so.h"

#include "engine/math/scalar.h"
#include "engine/storage/preferences.h"

void SaveSO::Initialize() {
    CheckFirstTime();
    LoadData();
}

void SaveSO::CheckFirstTime() {
    if (Prefs().GetInt(launchCounterKey) == 0) ResetSave();
    // 0 would make the next launch a first one, and wipe everything.
    const int launches = SaturatingAdd(Prefs().GetInt(launchCounterKey), 1);
    Prefs().SetInt(launchCounterKey, launches == 0 ? 1 : launches);
}

void SaveSO::LoadData() {
    for (IVariableSO* variable : variables) variable->Load();
}

void SaveSO::ResetSave() {
    Prefs().DeleteAll();
    for (IVariableSO* variable : variables) variable->Reset();
}

void SaveSO::ResetGame() {
    // This removes the launch counter too, so Initialize takes its first-launch path and the
    // counter ends at 1.
    Prefs().DeleteAll();
    Initialize();
}
