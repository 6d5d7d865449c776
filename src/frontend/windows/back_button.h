#pragma once

#include "engine/scene/component.h"
#include "engine/scene/system.h"

/// Marks a button that the phone's back button presses, as Escape does on a desktop: a window's close button, or a
/// round's pause and resume. Of those that show and could be pressed where they stand, the frontmost is pressed.
class BackButton final : public Component {
protected:
    void OnEnable() override;
};

/// Presses the frontmost `BackButton` that a finger could reach, once for each press of the back key.
class BackKey final : public System {
public:
    void OnPhase(Phase phase) override;
};
