#pragma once

#include <vector>

#include "foundation/save/startable.h"
#include "foundation/variables/variable_so.h"

/// The variables that are loaded at launch, and the count of launches.
class SaveSO : public IStartable {
public:
    /// Spelled as it stands in players' files. Missing or 0 means that the game has never run.
    static constexpr const char* launchCounterKey = "Lunch Game Number";

    std::vector<IVariableSO*> variables;

    void Initialize() override;
    /// Counts this launch. On the first, everything stored is wiped beforehand.
    void CheckFirstTime();
    void LoadData();
    /// Deletes every stored preference, whoever wrote it.
    void ResetSave();
    /// Starts over as on a first launch.
    void ResetGame();
};
