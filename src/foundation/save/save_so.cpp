#include "foundation/save/save_so.h"

#include "engine/math/scalar.h"
#include "engine/storage/preferences.h"

void SaveSO::Initialize() {
    CheckFirstTime();
    LoadData();
}

void SaveSO::CheckFirstTime() {
    if (Prefs().GetInt(launchCounterKey) == 0) ResetSave();
    Prefs().SetInt(launchCounterKey, WrappingAdd(Prefs().GetInt(launchCounterKey), 1));
}

void SaveSO::LoadData() {
    for (IVariableSO* variable : variables) variable->Load();
}

void SaveSO::ResetSave() {
    Prefs().DeleteAll();
    for (IVariableSO* variable : variables) variable->Reset();
}

void SaveSO::ResetGame() {
    Prefs().DeleteAll();
    Initialize();
}
