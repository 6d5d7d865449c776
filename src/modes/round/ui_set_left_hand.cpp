/*
 * Sends the listed widgets to the side opposite the screen half that the shooting thumb last
 * touched, telling them again only when that half changes.
 */
#include "modes/round/ui_set_left_hand.h"

#include "engine/scene/world.h"

void UISetLeftHand::OnFirstFrame() {
    isLeftHanded = false;
    middleX = TruncateToInt(ScreenSize().x) / 2;
    SetUILeftHand();
}

void UISetLeftHand::FollowThumb(Vec2 position) {
    const bool onLeftHalf = position.x <= static_cast<float>(middleX);
    if (std::exchange(isLeftHanded, onLeftHalf) != onLeftHalf) SetUILeftHand();
}

void UISetLeftHand::SetUILeftHand() {
    // On a screen 1080 wide the middle is 540, so a thumb at 300 counts as left and the widgets
    // are told false.
    const bool isLeft = !isLeftHanded;
    for (const Handle<ISided>& widget : widgets) {
        if (widget) widget->SetLeftHand(isLeft);
    }
}
