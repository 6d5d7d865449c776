#pragma once

#include "engine/ui/label.h"
#include "foundation/variables/variable_so.h"
#include "frontend/windows/initializable.h"

/// Shows a stored record between two fixed texts.
class UIScoreElement : public Component, public IInitializable {
public:
    Handle<Label> text;
    std::string preText;
    std::string postText;
    // The first of these that is set.
    const IntSO* intValue = nullptr;
    const FloatSO* floatValue = nullptr;

    void Initialize() override;
};
