#pragma once

#include <optional>

#include "engine/ui/pointer_handler.h"

class FootballGameplayManager;

/// The kick area: a press starts a kick, a sideways drag bends it, the release kicks.
class FootballKickInput final : public PointerHandler {
public:
    Handle<FootballGameplayManager> match;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    std::optional<int> pointer;
    float startX = 0;  // pixels
};
