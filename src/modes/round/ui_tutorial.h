#pragma once

#include "engine/core/event.h"
#include "modes/round/round_widget.h"

/// The briefing, which stands over the scene until the player continues.
class UITutorial final : public RoundWidget<UITutorial> {
public:
    /// The mode starts its round on this.
    Event<> Continued;

    void ClickOnContinue() {
        Show(false);
        Continued.Raise();
    }
};
