#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "modes/zombie/run/zombie_reward.h"

class BoxCollider;
class Image;
class Label;
class UIScore;
struct ZombieStageSettings;

/// A reward sign at a crossroads. Shooting it chooses the route it points to; it cannot be shot until it has
/// fully appeared. Read from its -z side.
class ZombieRouteSign final : public Component {
public:
    using Reward = ZombieReward;

    Handle<BoxCollider> hitArea;
    Handle<Label> label;
    Handle<Image> icon;
    std::vector<Sprite> icons;  // by `Reward`; the multiplier's entry is not used
    Handle<Node> directionArrow;
    float revealDuration = 0.44f;  // seconds

    Reward Prize() const { return prize; }
    int RewardValue() const { return rewardValue; }
    /// -1 left, 0 straight on, +1 right.
    int ExitSide() const { return exitSide; }

    void Set(Reward reward, const ZombieStageSettings& settings, int side, int multiplierBonus);
    /// A uniformly drawn entry, at least 0; 0 for none.
    static int Roll(const std::vector<int>& choices);
    /// Stands the label on a copy of the score's multiplier badge.
    void UseScoreBadge(const UIScore& score);
    void Reveal(float delay);

protected:
    void OnWake() override;

private:
    void ShowIcon(Reward reward);
    void ShowLabel(Reward reward);

    Reward prize = Reward::Coins;
    int rewardValue = 0;
    int exitSide = 0;
    Vec2 rewardIconPosition;
    Vec2 rewardLabelPosition;
    float rewardFontSize = 0;
    Tween reveal;
};
