/*
 * Compares each touch with the middle of the screen and moves the widgets to the other half when
 * the thumb has changed sides. Until a touch says otherwise he counts as right-handed.
 */
#include "modes/fortress/hud/ui_set_left_hand.h"

#include "engine/scene/world.h"
#include "modes/fortress/hud/ui_magazine.h"
#include "modes/fortress/hud/ui_missile.h"
#include "modes/fortress/hud/ui_score.h"

void UISetLeftHand::OnFirstFrame() {
    isLeftHanded = false;
    // A width of 1081 gives 540, and a touch at exactly 540 counts as left.
    middleX = TruncateToInt(ScreenSize().x) / 2;
    SetUILeftHand();
}

void UISetLeftHand::FollowThumb(Vec2 position) {
    const bool onLeftHalf = position.x <= static_cast<float>(middleX);
    if (std::exchange(isLeftHanded, onLeftHalf) != onLeftHalf) SetUILeftHand();
}

void UISetLeftHand::SetUILeftHand() {
    const bool isLeft = !isLeftHanded;
    if (UIScore::Instance) UIScore::Instance->SetLeftHand(isLeft);
    if (UIMagazine::Instance) UIMagazine::Instance->SetLeftHand(isLeft);
    if (UIMissile::Instance) UIMissile::Instance->SetLeftHand(isLeft);
}
