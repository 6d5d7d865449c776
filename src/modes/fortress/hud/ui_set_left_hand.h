#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

/// Keeps the score, the magazine and the missile button on the side away from the thumb that shoots.
class UISetLeftHand final : public Component {
public:
    /// For widgets besides the score and the magazine. True: they belong on the left.
    Event<bool> SideChosen;

    void ClickDownOnShoot(const PointerEvent& event) { FollowThumb(event.position); }
    void ClickUpOnShoot(const PointerEvent& event) { FollowThumb(event.position); }

protected:
    void OnFirstFrame() override;

private:
    void FollowThumb(Vec2 position);
    void SetUILeftHand();

    bool isLeftHanded = false;
    int middleX = 0;
};
