/*
 * Shows one reward on a crossroads sign and grows the sign into view, with its hit area off until
 * the growth completes. `OnWake` saves the layout of the icon and label, because `Set` moves both
 * to suit the reward and goes back to the saved places when a number stands beside an icon. `Set`
 * also settles the amount and the exit side that the getters report, while `Reveal` touches only
 * the scale and the hit area.
 */
#include "modes/zombie/run/zombie_route_sign.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "modes/round/ui_score.h"
#include "modes/zombie/run/zombie_stage_settings.h"

namespace {

constexpr float multiplierFontShare = 0.62f;
constexpr float badgeHeight = 66;
// Side -1 turns the arrow by +90 degrees about the forward axis, 0 leaves it unturned and +1 turns
// it by -90.
constexpr float arrowDegreesPerSide = -90;

}  // namespace

void ZombieRouteSign::OnWake() {
    if (icon) rewardIconPosition = icon->GetNode().Get<UIRect>().AnchoredPosition();
    if (label) {
        rewardLabelPosition = label->GetNode().Get<UIRect>().AnchoredPosition();
        rewardFontSize = label->style.size;
    }
}

void ZombieRouteSign::Set(Reward reward, const ZombieStageSettings& settings, int side, int multiplierBonus) {
    prize = reward;
    exitSide = side;
    ShowIcon(reward);
    switch (reward) {
        case Reward::Coins: rewardValue = Roll(settings.coinRewards); break;
        case Reward::Health: rewardValue = Roll(settings.healRewards); break;
        case Reward::Magazine: rewardValue = Roll(settings.magazineRewards); break;
        case Reward::Multiplier: rewardValue = multiplierBonus; break;
        case Reward::Reload: rewardValue = 0; break;
    }
    // Has to follow the switch, since the label prints `rewardValue`.
    ShowLabel(reward);
    if (directionArrow)
        directionArrow->SetLocalRotation(AngleAxis(static_cast<float>(side) * arrowDegreesPerSide, axis::forward));
}

void ZombieRouteSign::ShowIcon(Reward reward) {
    if (!icon) return;
    Node& iconNode = icon->GetNode();
    const bool shown = reward != Reward::Multiplier;
    iconNode.SetActive(shown);
    const auto index = static_cast<std::size_t>(reward);
    if (shown && index < icons.size()) icon->sprite = icons[index];
    iconNode.SetSiblingIndex(0);
    const bool counted = reward == Reward::Coins || reward == Reward::Health || reward == Reward::Magazine;
    // A reload has no number beside it, so its icon sits on the anchor itself.
    iconNode.Get<UIRect>().SetAnchoredPosition(counted ? rewardIconPosition : Vec2{});
}

void ZombieRouteSign::ShowLabel(Reward reward) {
    if (!label) return;
    Node& labelNode = label->GetNode();
    labelNode.SetActive(reward != Reward::Reload);
    if (reward == Reward::Multiplier) {
        labelNode.Get<UIRect>().SetAnchoredPosition({});
        // Scaled from the saved size, not the current one, so repeated calls do not shrink the
        // text further.
        label->style.size = multiplierFontShare * rewardFontSize;
        label->text = fmt::format("+{0}x", rewardValue);
    } else {
        labelNode.Get<UIRect>().SetAnchoredPosition(rewardLabelPosition);
        label->style.size = rewardFontSize;
        label->text = fmt::format("{}", rewardValue);
    }
}

int ZombieRouteSign::Roll(const std::vector<int>& choices) {
    if (choices.empty()) return 0;
    return std::max(0, choices[Rng().Index(choices.size())]);
}

void ZombieRouteSign::UseScoreBadge(const UIScore& score) {
    if (label) score.CopyMultiplierBadge(*label, badgeHeight);
}

void ZombieRouteSign::Reveal(float delay) {
    Node& node = GetNode();
    // The scale at the time of the call is the size to grow to, so it is read before being zeroed.
    const Vec3 target = node.LocalScale();
    node.SetLocalScale(0);
    if (hitArea) hitArea->SetEnabled(false);
    reveal.Stop();
    TweenTiming timing{.duration = revealDuration, .ease = Ease::OutBounce, .startDelay = delay};
    reveal = TweenScale(node, {.from = Vec3{0}, .to = target, .timing = timing}).OnComplete(*this, [this] {
        if (hitArea) hitArea->SetEnabled(true);
    });
}
