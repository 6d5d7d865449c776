/*
 * Sets up the coin balance and the coins that fly on a layer of their own.
 * `RegisterRewardTemplates` puts the flying coin into a registry under a key, and the creator made
 * by `AddRewardLayer` looks for that key in `Data().prefabs`, so the template has to be registered
 * there before coins can fly. The counter shows the balance and holds the tweens for its changes.
 */
#include "content/ui/coins.h"

#include "content/data/game_data.h"
#include "content/sounds/sounds.h"
#include "content/sounds/vibrations.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "engine/ui/canvas.h"
#include "foundation/rewards/particle_ui_creator.h"

namespace {

// One key for the registration, the coin's own `prefabName` and the creator's `particleName`; the
// three must stay equal.
constexpr const char* flyingCoin = "Flying Coin";

void BuildFlyingCoin(Node& node) {
    auto& particle = node.Add<ParticleUI>();
    particle.rt = AddRect(node, Centered({96, 96}));
    particle.image = node.Add<Image>();
    particle.prefab = &Data().prefabs;
    particle.prefabName = flyingCoin;
    particle.coinAddSound = sounds::CoinAdd();
    particle.coinRemoveSound = sounds::CoinRemove();
    // A pointer to the setting, not its value, so coins built earlier still follow a later change.
    particle.isVibrate = &Data().settings.vibration;
    particle.reachVibratePattern = vibrations::Coin();
}

}  // namespace

ParticleUITextUpdater& AddCoinCounter(Node& parent, const Placement& placement) {
    Node& plate = AddWell(parent, "Balance", placement);
    AddIcon(plate, "Coin", FromRight(-14, {120, 120}), sprites::Coin());
    // The coin is 120 wide and sticks out 14 past the plate, covering 106 of it; the right margin
    // of 110 keeps the number 4 clear.
    Label& label = AddText(plate, "Coins", Stretched(16, 0, 110, 0), "0", lettering::number);
    return label.GetNode().Add<ParticleUITextUpdater>([&](ParticleUITextUpdater& counter) {
        counter.text = label;
        counter.t = label.GetRect();
        // The three colour tweens start from the label's ordinary colour, so a new text colour has
        // to be changed in each.
        counter.increaseColorTS = {palette::text, palette::gainText, motion::Blip()};
        counter.decreaseColorTS = {palette::text, palette::lossText, motion::Blip()};
        counter.changeColorTS = {palette::text, palette::gold, motion::Blip()};
        counter.scaleTS = {1.0f, 1.2f, motion::Blip()};
    });
}

void AddRewardLayer(Node& scene) {
    Canvas& canvas = AddCanvas(scene, "Rewards", depths::rewards);
    canvas.GetNode().Add<ParticleUICreator>([&](ParticleUICreator& creator) {
        creator.particleParent = canvas.GetRect();
        creator.prefab = &Data().prefabs;
        creator.particleName = flyingCoin;
        creator.explosionDurationFactor = 0.2f;
        creator.explosionRadiusMin = 70;
        creator.explosionRadiusMax = 190;
    });
}

void RegisterRewardTemplates(PrefabsSO& prefabs) {
    prefabs.Add(flyingCoin, BuildFlyingCoin, Pooling::On);
}
