/*
 * Builds the upgrade window, with one card per listing that shows the emblem, title, level and a
 * button for buying. Each card has a UIUpgradeElement that receives the labels and panels made for
 * it, and one UIUpgrade on the body looks after the coins and the menu's badge. AddMenuPage must
 * have run first, as both the coin counter and the badge come from it.
 */
#include "content/data/game_data.h"
#include "content/effects/effects.h"
#include "content/screens/menu/mode_windows.h"
#include "content/sounds/vibrations.h"
#include "content/texts/menu_texts.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "engine/ui/canvas.h"
#include "frontend/menu/main_menu_manager.h"
#include "frontend/upgrades/ui_upgrade.h"

namespace {

namespace words = texts::upgrade_window;

constexpr float rowHeight = 198;
constexpr Vec2 buttonSize{244, 164};
constexpr float buttonGap = 18;  // from the card's left edge
// The emblem ends at 20 + 144 = 164, which leaves 20 before the title.
constexpr float titleGap = 184;  // from its right edge, past the emblem
constexpr Vec2 titleSize{430, 76};
constexpr float titleRise = 42;
constexpr float unitGap = 12;
constexpr float unitRise = 40;               // on the title's baseline, though smaller
constexpr Color refusedTag = Rgb(0xffb0a6);  // pale enough to keep a red price legible

// The gauge ends 180 + 320 = 500 from the right edge and the level follows at 504, so a longer
// gauge has to push the text along.
void AddLevel(Node& card, UIUpgradeElement& row) {
    row.slider = AddGauge(card, "Gauge", FromRight(180, {320, 48}, -36));
    row.currentLevelText =
        AddText(card, "Level", FromRight(504, {110, 64}, -36), "", lettering::body.In(palette::quietText));
}

/// The value now and after the purchase, over the price.
void AddOffer(Node& card, UIUpgradeElement& row) {
    // The button's face carries two layers, the offer and the "Complete" sign. The row gets both
    // as panels, to show the second once nothing is left to buy.
    Button& buy = AddButton(card, "Buy", FromLeft(buttonGap, buttonSize, 7), Tone::Blue);
    Bind(buy, row, &UIUpgradeElement::ClickOnUpgrade);

    Node& offer = AddImage(*buy.face, "Offer", Stretched(), sprites::GoldButton()).GetNode();
    // A value with a decimal fills its half, so the arrow between them is kept small.
    Node& change = AddElement(offer, "Change", TopBand(10, 64, 6));
    // With 6 off each side, the 244 wide button leaves 232. Two values take 196 of that, and the
    // arrow of 24 has 6 free on either side.
    constexpr Vec2 valueSize{98, 64};
    const Lettering value = lettering::heading.Sized(36);
    row.currentValueText = AddText(change, "Now", FromRight(0, valueSize), "", value);
    AddIcon(change, "Arrow", Centered({24, 24}), icons::Next());
    row.nextValueText = AddText(change, "Next", FromLeft(0, valueSize), "", value.In(palette::gainText));
    Node& tag =
        AddImage(offer, "Tag", BottomBand(26, 62, 16), sprites::Rounded(), palette::text.WithAlpha(0.85f)).GetNode();
    row.priceText = AddAmount(tag, "Price", Stretched(8, 0, 4, 0), sprites::Coin(),
                              {.size = 42, .weight = FontWeight::Black, .color = palette::ink});
    row.priceTag = tag.Get<Image>();
    row.noCoinShake = motion::Refuse();
    // No starting colour is given, only the one to flush to.
    row.noCoinFlush = {std::nullopt, refusedTag, motion::Blip(0.2f)};
    row.upgradeValuePanel = offer;

    Node& complete = AddElement(*buy.face, "Complete");
    AddIcon(complete, "Crown", TopBand(14, 72), icons::Crown());
    AddText(complete, "Text", BottomBand(20, 64), words::complete, value);
    row.MaxUpgradePanel = complete;
}

/// The unit, where the values have one, follows the title in a quieter voice.
void AddTitle(Node& card, const UpgradeListing& upgrade) {
    const Label& title = AddText(card, "Title", FromRight(titleGap, titleSize, titleRise), upgrade.title,
                                 lettering::heading.Sized(42).Right());
    // An empty unit ends the work here. The pointer is read without a check, so it must never be
    // null; the listing's default is "".
    if (!*upgrade.unit) return;
    // The title is measured as it will be laid out, since its width decides where the unit begins.
    // A title 200 wide puts the unit at 184 + 200 + 12 = 396 from the right edge. The room left
    // for it is the body's width less 396, the button with its gap (18 + 244) and a last 12.
    const float titleWidth = LayOutText(title.text, title.style, titleSize).size.x;
    const float unitStart = titleGap + titleWidth + unitGap;
    const float room = Window::bodyWidth - unitStart - buttonGap - buttonSize.x - unitGap;
    AddText(card, "Unit", FromRight(unitStart, {room, titleSize.y}, unitRise), upgrade.unit,
            lettering::caption.Right());
}

void AddUpgradeRow(const Window& window, const Placement& placement, const UpgradeListing& upgrade) {
    Node& card = AddCard(window.body, upgrade.nodeName, placement);
    AddIcon(AddWell(card, "Emblem", FromRight(20, {144, 144}, 3)), "Icon", Stretched(16), upgrade.icon);
    AddTitle(card, upgrade);

    auto& row = window.AddRefreshed<UIUpgradeElement>(card);
    // Only the address of the track is kept, so the track must outlive the window, though the
    // listing need not.
    row.upgradeEntity = &upgrade.track;
    row.coin = &Data().coins;
    row.ClickBuySound = sounds::Buy();
    row.UpgradeSound = sounds::Upgrade();
    row.isVibrate = &Data().settings.vibration;
    row.errorVibratePattern = vibrations::Error();
    row.upgradeVibratePattern = vibrations::Upgrade();
    AddLevel(card, row);
    AddOffer(card, row);
    // The burst has its own canvas at the depth of rewards, so it is not bound to the card's place
    // in the drawing order.
    row.upgradeParticle = AddUpgradeBurst(AddCanvas(card, "Celebration", depths::rewards).GetNode());
}

}  // namespace

UIWindowPopUp& AddUpgradeWindow(Node& parent, MainMenuManager& menu, Label& badge,
                                std::initializer_list<UpgradeListing> upgrades) {
    Rows rows;
    const Window window = AddWindow(parent, "Upgrade Window", words::title, rows.HeightOf(upgrades.size(), rowHeight));
    auto& shelf = window.AddRefreshed<UIUpgrade>(window.body);
    shelf.coin = &Data().coins;
    shelf.coinIcon = sprites::Coin();
    shelf.coinText = menu.coinTextUpdater;
    // Read once, while the window is built. A value set on the menu afterwards does not reach the
    // shelf.
    shelf.coinParticleDuration = menu.coinParticleDuration;
    // The label's parent is the whole badge, so hiding it takes the plate away together with the
    // number.
    shelf.upgradeAvailableGO = badge.GetNode().Parent();
    shelf.upgradeAvailableText = badge;
    for (const UpgradeListing& upgrade : upgrades) AddUpgradeRow(window, rows.Next(rowHeight), upgrade);

    Button& close = AddCloseButton(window);
    Bind(close, menu, &MainMenuManager::ClickOnUpgrade, false);
    Bind(close, menu, &MainMenuManager::RefreshCoinBalance);
    return window.popup;
}
