#include "content/tank/tank_status.h"

#include "content/data/game_data.h"
#include "content/screens/play_hud.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "modes/round/ui_indicator.h"
#include "modes/tank/hud/tank_attack_warning.h"
#include "modes/tank/match/tank_gameplay_manager.h"

using namespace Tulvarin::TankMode;

namespace {

// At the top, between the pause button and the aim dial, clear of the widgets that change sides at the bottom.
constexpr float topGap = 32;
constexpr Vec2 blockSize{540, 196};
constexpr float rowGap = 18;
constexpr float rowHeight = 71;
constexpr float badgeSize = 76;  // the heart, and the panel round the flame
constexpr float barWidth = 230;
constexpr float barHeight = 40;
constexpr float barInset = 7;
constexpr float iconGap = 12;

Placement AtTheTop() {
    return At(anchors::top, {0, -topGap - blockSize.y / 2}, blockSize);
}

Node& AddRow(Node& block, std::string name, int index) {
    return AddElement(block, std::move(name),
                      TopBand(rowGap + static_cast<float>(index) * (rowHeight + rowGap), rowHeight, rowGap));
}

/// A dark track beside the badge, and a white bar inside it that the gauge tints and cuts.
Image& AddBar(Node& row, std::string name, std::string fillName) {
    Node& track = AddImage(row, std::move(name), FromRight(badgeSize + iconGap, {barWidth, barHeight}),
                           sprites::Rounded(), palette::ink.WithAlpha(0.85f))
                      .GetNode();
    Node& area = AddElement(track, "Fill Area", Stretched(barInset));
    return AddImage(area, std::move(fillName), Stretched(), sprites::Rounded());
}

/// Text to the left of the bar.
Placement BesideBar() {
    return Stretched(0, 0, badgeSize + barWidth + 2 * iconGap, 0);
}

void AddHealth(TankUIStatus& status, Node& block) {
    Node& row = AddRow(block, "Health", 0);
    AddIcon(row, "Heart", FromRight(0, Vec2{badgeSize}), icons::Heart());
    Image& bar = AddBar(row, "Health Bar", "Health Fill");
    bar.fill = ImageFill::FromRight;
    status.healthFill = bar;
    status.healthLabel = AddText(row, "Health Number", BesideBar(), "", lettering::number.Sized(54));
}

void AddHeat(TankUIStatus& status, Node& block) {
    Node& row = AddRow(block, "Heat", 1);
    // It swells downward from its top, over the road rather than over the health.
    const Placement badge = At(anchors::right, {-badgeSize / 2, badgeSize / 2}, Vec2{badgeSize}, anchors::top);
    Image& panel = AddImage(row, "Heat Panel", badge, sprites::Circle(), palette::ink);
    status.heatPanel = panel.GetRect();
    status.heatIcon = AddIcon(panel.GetNode(), "Heat Icon", Stretched(10), sprites::Load("icons/flame"));

    Image& fill = AddBar(row, "Heat Gauge", "Heat Fill");
    Slider& gauge = fill.GetNode().Parent()->Parent()->Add<Slider>();
    gauge.interactable = false;
    gauge.fill = fill.GetRect();
    status.heat = gauge;
    status.heatFill = fill;
    status.heatLabel = AddText(row, "Heat Label", BesideBar(), TankUIStatus::heatText, lettering::heading.Sized(40));
}

}  // namespace

TankUIStatus& AddTankStatus(Node& scene, TankGameplayManager& game) {
    Canvas& canvas = AddCanvas(scene, "Status", depths::hud);
    Node& node = canvas.GetNode();
    // Only a gauge: a finger on it steers and fires as one on the road does.
    node.Add<CanvasGroup>().blocksTouches = false;
    auto& status = node.Add<TankUIStatus>();
    status.canvas = canvas;
    status.game = game;
    game.statusUI = status;

    Node& block = AddWell(node, "Status Block", AtTheTop());
    AddHealth(status, block);
    AddHeat(status, block);
    AddWarningArea(scene);
    return status;
}

void BuildTankAttackWarning(Node& marker) {
    AddRect(marker, Centered({116, 116}));
    Node& sign = AddImage(marker, "Sign", Stretched(), sprites::Warning()).GetNode();
    TweenUniformScale(sign, {1.0f, 1.12f, motion::Breathe(0.16f)});

    Image& fuse = AddImage(sign, "Fuse", Stretched(4), sprites::Ring(), palette::danger);
    fuse.fill = ImageFill::Clockwise;
    marker.Add<TankAttackWarning>().fillImage = fuse;
}
