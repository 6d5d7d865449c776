#pragma once

#include "engine/ui/pointer_handler.h"
#include "foundation/variables/variable_so.h"

/// A hidden gesture that grants coins: groups of quick taps with a pause between them, the very last tap held.
class ShopSecretReward : public PointerHandler {
public:
    static constexpr int rewardCoins = 100000;

    IntSO* coins = nullptr;           // credited when there is no shop among the parents
    std::vector<int> clicksPerGroup;  // an access code: never log it. With none, the gesture is off.
    float groupPause = 0.65f;         // unscaled seconds: a tap is shorter, and the gap after a group at least as long
    float finalHoldSeconds = 1.25f;   // unscaled

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void ResetSequence();

protected:
    void OnDisable() override { ResetSequence(); }

private:
    int ClicksRequired(std::size_t group) const { return std::max(clicksPerGroup[group], 1); }
    bool IsLastGroup() const { return groupIndex + 1 == clicksPerGroup.size(); }
    void JudgeGroup();
    void Grant() const;

    std::size_t groupIndex = 0;
    int groupTaps = 0;
    std::optional<int> pointer;  // the finger that is down
    double downAt = 0;
    double lastUp = 0;
};
