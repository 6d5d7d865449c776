#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "modes/round/side_layout.h"

/// Keeps the widgets that its scene lists (the score, the magazine, the missile button) on the side away from the
/// thumb that shoots. The tank's switch is this one under a name of its own.
class UISetLeftHand : public Component {
public:
    std::vector<Handle<ISided>> widgets;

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
