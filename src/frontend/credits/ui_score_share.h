#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

/// The share button: hands a picture of the screen, and a text, to the player's other applications.
class UIScoreShare : public Component {
public:
    Handle<Canvas> page;  // nothing is shared while it is hidden
    std::string shareText;
    /// Optional: tells where the picture went, on a platform that may not show it. Its parent node is shown.
    Handle<Label> savedText;
    std::string savedMessage;  // "{folder}" stands for the folder
    float savedSeconds = 4;    // unscaled

    /// A failure is logged, and the player may try again.
    void Share();

protected:
    void OnDisable() override;

private:
    bool IsPageShowing() const { return page && page->IsActiveAndEnabled(); }
    Routine CaptureAndShare();
    void TellWhereSaved(const std::string& folder);
    void ShowSaved(bool on) const;

    RoutineHandle capturing;
    Tween savedShowing;
};
