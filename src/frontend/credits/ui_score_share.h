#pragma once

#include "engine/ui/canvas.h"

/// The share button: hands a picture of the screen, and a text, to the player's other applications.
class UIScoreShare : public Component {
public:
    Handle<Canvas> page;  // nothing is shared while it is hidden
    std::string shareText;

    /// A failure is logged, and the player may try again.
    void Share();

protected:
    void OnDisable() override { capturing.Stop(); }

private:
    bool IsPageShowing() const { return page && page->IsActiveAndEnabled(); }
    Routine CaptureAndShare();

    RoutineHandle capturing;
};
