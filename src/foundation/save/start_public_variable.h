#pragma once

#include "engine/scene/component.h"

/// Counts the games of this run that were ended by restart or exit. Never stored.
class StartPublicVariable : public Component {
public:
    static inline Handle<StartPublicVariable> Instance;

    int playGameNumber = 0;
    int adPlayGameNumber = 0;  // since the last interstitial opened

protected:
    void OnWake() override;
};
