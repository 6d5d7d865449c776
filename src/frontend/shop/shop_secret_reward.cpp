/*
 * Follows the gesture from one pointer event to the next, with groupIndex and groupTaps as its
 * progress. A release counts a quick tap, completes the gesture with a held one, or starts over.
 */
#include "frontend/shop/shop_secret_reward.h"

#include "engine/scene/world.h"
#include "frontend/shop/ui_shop.h"

void ShopSecretReward::OnPointerDown(const PointerEvent& event) {
    // One finger is followed at a time, and others are ignored until it lifts.
    if (pointer || clicksPerGroup.empty()) return;
    downAt = Time().UnscaledNow();
    pointer = event.id;
    // A group is judged only when the next press comes, since until then another tap could still
    // join it.
    if (groupTaps > 0 && downAt - lastUp >= groupPause) JudgeGroup();
}

void ShopSecretReward::OnPointerUp(const PointerEvent& event) {
    if (pointer != event.id) return;
    pointer.reset();

    const double held = Time().UnscaledNow() - downAt;
    const bool isInside = !event.canceled && GetRect().ContainsScreenPoint(event.position);
    // The tap being released is not yet in groupTaps, hence the 1 added.
    if (isInside && IsLastGroup() && groupTaps + 1 == ClicksRequired(groupIndex) && held >= finalHoldSeconds) {
        // Progress is cleared before the grant, so one gesture pays once.
        ResetSequence();
        Grant();
    } else if (isInside && held < groupPause) {
        lastUp = Time().UnscaledNow();
        ++groupTaps;
    } else {
        ResetSequence();
    }
}

void ShopSecretReward::ResetSequence() {
    groupIndex = 0;
    groupTaps = 0;
    pointer.reset();
}

void ShopSecretReward::JudgeGroup() {
    if (!IsLastGroup() && groupTaps == ClicksRequired(groupIndex)) {
        ++groupIndex;
    } else {
        // A wrong group may be the right start of a new try.
        groupIndex = clicksPerGroup.size() > 1 && groupTaps == ClicksRequired(0) ? 1 : 0;
    }
    groupTaps = 0;
}

void ShopSecretReward::Grant() const {
    if (const auto shop = GetNode().FindInParents<UIShop>()) {
        shop->GiveCoins(rewardCoins, GetRect());
    } else if (coins) {
        coins->Add(rewardCoins);
    }
}
