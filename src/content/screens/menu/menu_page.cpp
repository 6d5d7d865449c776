/*
 * Builds what the menu shows while no window is open and wires it to `menu` part by part.
 * AddMenuPage lays the parts out on one canvas and returns a MenuPage of handles; AddModeButton
 * and AddDifficulties then fill the two bars it left empty, so they can only run after it.
 * Vertical places come from a ladder of Levels that Span turns into anchors, which spreads the
 * parts out on taller screens. The coin counter has its own canvas. The shop and upgrade windows
 * copy it from `menu` while they are built, so the page must come before them.
 */
#include "content/screens/menu/menu_page.h"

#include "content/data/game_data.h"
#include "content/effects/effects.h"
#include "content/sounds/vibrations.h"
#include "content/texts/menu_texts.h"
#include "content/ui/coins.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "engine/ui/canvas.h"
#include "frontend/menu/daily_mission_gate.h"

namespace {

namespace words = texts::menu;

constexpr float shortestScreen = 1440;
constexpr float margin = 40;

/// A height above the bottom of the shortest screen, which rises by `share` of what a taller one adds.
struct Level {
    float height;
    float share;
};

// Going up the screen, no level has a smaller share than the one below it, so gaps may grow on a
// taller screen but never shrink. From actionTop to difficultyBottom there are 408 - 386 = 22
// units on the shortest screen, and 480 more units of height add (0.16 - 0.12) * 480 = 19.2. Keep
// the share of a new level between those of its neighbours, or parts can run into each other on
// tall screens.
constexpr Level modeBarTop{196, 0.05f};
constexpr Level actionBottom{226, 0.09f};
constexpr Level actionTop{386, 0.12f};
constexpr Level difficultyBottom{408, 0.16f};
constexpr Level difficultyTop{532, 0.17f};
constexpr Level featureBottom{596, 0.2f};
constexpr Level featureTop{732, 0.2f};
// The picture begins below the top of the features, which overlap its lower edge by 732 - 650 = 82
// units. These three levels have the same share, so the overlap does not change with the screen.
constexpr Level pictureBottom{650, 0.2f};
constexpr Level pictureTop{1200, 0.97f};

// Anchors each edge at its share of the parent's height and corrects it by a fixed offset, so that
// it ends up at height + share * (screen - 1440). For actionBottom the offset is 226 - 0.09 * 1440
// = 96.4, and on a screen of 1920 the edge stands at 0.09 * 1920 + 96.4 = 269.2. The parent must
// be as tall as the screen for this to hold.
Placement Span(Level low, Level high, float left = margin, float right = margin) {
    Placement placement =
        Stretched(left, low.height - low.share * shortestScreen, right, high.share * shortestScreen - high.height);
    placement.anchorMin.y = low.share;
    placement.anchorMax.y = high.share;
    return placement;
}

// Turns a left edge into the centre that the placement needs, level with the coin balance. Its
// users stand 18 units apart: Settings covers 40 to 160, the daily mission 178 to 554, and the
// shop begins at 572. Widening one means moving its neighbours.
Placement InTopBar(float left, float width) {
    return At(anchors::topLeft, {left + width / 2, balancePlace.position.y}, {width, 120});
}

// The gate sits on the slot that holds both the button and its timer, and gets a gold and a grey
// sprite for the button's two states. A click goes to the gate, not to the menu manager.
Button& AddDailyMission(Node& page) {
    Node& slot = AddElement(page, "Mission Slot", InTopBar(178, 376));
    Button& button = AddTextButton(slot, "Daily Mission", Stretched(), Tone::Gold, words::dailyMission, icons::Bottle(),
                                   lettering::heading.Sized(42));
    Node& timer = AddWell(slot, "Mission Timer", At(anchors::bottom, {0, -6}, {250, 62}));

    auto& gate = slot.Add<DailyMissionGate>();
    gate.dailyMissionButton = button.GetRect();
    gate.dailyButtonScaleAnim = motion::Pulse(1.05f);
    gate.dailyTimerGO = timer;
    gate.dailyMissionFace = button.face->Get<Image>();
    gate.openFace = sprites::GoldButton();
    gate.closedFace = sprites::GreyButton();
    gate.dailyTimerText = AddAmount(timer, "Countdown", Stretched(12, 0, 12, 0), icons::Clock(),
                                    lettering::number.Sized(38).Ordered(TextOrder::GroupsReversed));
    gate.startGameSound = sounds::StartGame();
    // A pointer to the setting itself, so the gate sees a later change of it without being wired
    // again.
    gate.isVibrate = &Data().settings.vibration;
    gate.errorVibratePattern = vibrations::Error();
    Bind(button, gate, &DailyMissionGate::ClickOnDailyMission);
    return button;
}

// The bound `true` asks the manager to open a window. The shop's close button binds the same
// ClickOnShop with `false`.
void AddTopButtons(Node& page, MainMenuManager& menu) {
    Button& settings = AddIconButton(page, "Settings", InTopBar(margin, 120), Tone::Blue, icons::Settings());
    Bind(Sounding(settings), menu, &MainMenuManager::ClickOnSetting, true);
    Button& shop = AddIconButton(page, "Shop", InTopBar(572, 120), Tone::Blue, icons::Shop());
    Bind(Sounding(shop), menu, &MainMenuManager::ClickOnShop, true);
    menu.shopButtonT = shop.GetRect();
}

void AddBalance(Node& scene, MainMenuManager& menu) {
    ParticleUITextUpdater& counter = AddCoinCounter(AddCanvas(scene, "Purse", depths::balance).GetNode());
    menu.coinTextUpdater = counter;
    menu.coinText = counter.text;
    menu.coinPanelT = RectOf(*counter.GetNode().Parent());
    menu.coinIcon = sprites::Coin();
    menu.noCoinShake = motion::Refuse();
}

// The picture and the name on its ribbon start empty. Ribbon and arrows hang on the frame, the
// picture's parent, so they stay at its top edge when a taller screen moves it up.
void AddModePicture(Node& page, MainMenuManager& menu) {
    menu.levelImage = AddFramedPicture(page, "Mode", Span(pictureBottom, pictureTop), {});
    Node& frame = *menu.levelImage->GetNode().Parent();
    menu.levelNameText = AddRibbon(frame, At(anchors::top, {0, -26}, {620, 150}), "");

    constexpr Vec2 arrowSize{112, 112};
    constexpr Vec2 arrowPlace{390, -14};
    // Next stands on the left, points left and passes `true`; Previous mirrors it on the right and
    // passes `false`. Side, arrow and flag belong together, so exchange them together.
    Button& next = AddRoundButton(frame, "Next Mode", At(anchors::top, {-arrowPlace.x, arrowPlace.y}, arrowSize),
                                  sprites::BlueDisc(), icons::ArrowLeft());
    Bind(Sounding(next), menu, &MainMenuManager::ClickOnChangeGameType, true);
    Button& previous = AddRoundButton(frame, "Previous Mode", At(anchors::top, arrowPlace, arrowSize),
                                      sprites::BlueDisc(), icons::ArrowRight());
    Bind(Sounding(previous), menu, &MainMenuManager::ClickOnChangeGameType, false);
}

// Used for the slots and for the guide button in its separate row, which keeps that button in line
// with its caption.
Placement FeatureColumn(int column) {
    return Column(column, 4, 70);
}

// The caption hangs under the slot, from 4 to 56 units below its foot. On the shortest screen it
// reaches down to 596 - 56 = 540, which is 8 above difficultyTop. The slot itself is returned for
// a button to fill.
Node& AddFeatureSlot(Node& row, int column, const std::string& name, const char* caption) {
    Node& slot = AddElement(row, name + " Slot", FeatureColumn(column));
    // Clear of the difficulties below, which come closest on the shortest screen.
    AddText(slot, "Caption", BottomBand(-56, 52, -30), caption, lettering::body.Sized(38).In(palette::quietText));
    return slot;
}

/// One of the captioned buttons along the picture's lower edge.
Button& AddFeature(Node& row, int column, const std::string& name, const Sprite& icon, const char* caption) {
    return Sounding(AddIconButton(AddFeatureSlot(row, column, name, caption), name, Stretched(), Tone::Blue, icon));
}

void AddFeatures(Node& controls, MainMenuManager& menu, MenuPage& page) {
    const Placement place = Span(featureBottom, featureTop, 90, 90);
    Node& row = AddElement(controls, "Features", place);

    page.tasks = AddFeature(row, 0, "Tasks", icons::Tasks(), words::tasks);
    Bind(*page.tasks, menu, &MainMenuManager::ClickOnDailyTask);
    menu.dailyTaskButton = page.tasks->GetRect();
    menu.dailyButtonScaleAnim = motion::Pulse(1.12f);
    menu.readyToCollectNumberText = AddBadge(*page.tasks->face);

    page.upgrades = AddFeature(row, 1, "Upgrades", icons::Upgrade(), words::upgrades);
    Bind(*page.upgrades, menu, &MainMenuManager::ClickOnUpgrade, true);
    // Unlike the badge of the tasks, this one is not given to the manager. It goes into the page,
    // from where it can be passed to AddUpgradeWindow as `badge`.
    page.upgradeBadge = AddBadge(*page.upgrades->face);

    Bind(AddFeature(row, 2, "Records", icons::Records(), words::records), menu, &MainMenuManager::ClickOnScore, true);

    // A mode can be read about before it is bought, so this button stands outside the controls of an open mode.
    AddFeatureSlot(row, 3, "Guide", words::guide);
    // The same place one step higher in the tree. It matches the slot's fourth column only while
    // `controls` covers the whole of its parent. The caption stays behind in `controls` and is
    // hidden along with it.
    Node& ownRow = AddElement(*controls.Parent(), "Guide Row", place);
    // It breathes while the mode's guide is unread, and about its foot, so that it grows away from its caption.
    Placement column = FeatureColumn(3);
    column.pivot = anchors::bottom;
    Button& guide = Sounding(AddIconButton(ownRow, "Guide", column, Tone::Blue, icons::Info()));
    Bind(guide, menu, &MainMenuManager::ClickOnShowInfoWindow, true);
    menu.infoButton = guide.GetNode();
}

// Play is not wrapped in Sounding as the top buttons are; the manager gets startGameSound instead.
// It also receives the slot, because the offer and the notice use the same band of the screen and
// Play has to make room for them.
Button& AddPlay(Node& page, MainMenuManager& menu) {
    Node& slot = AddElement(page, "Start Panel", Span(actionBottom, actionTop, 210, 210));
    Button& play = AddTextButton(slot, "Play", Stretched(), Tone::Green, words::play, {}, lettering::display.Sized(84));
    Bind(play, menu, &MainMenuManager::ClickOnPlay);
    menu.StartGamePanel = slot;
    menu.startGameButton = play;
    menu.startGameSound = sounds::StartGame();
    return play;
}

/// Where the offer or the notice stands in place of the play button, leaving room for the way back.
Placement BesideBack() {
    return Span(actionBottom, actionTop, 60, 250);
}

// Caption and price start empty and are the manager's to fill, with one colour for a price that
// can be paid and another for one that cannot. The panel and the button it receives are two
// handles to the same node.
void AddOffer(Node& page, MainMenuManager& menu) {
    Button& buy = AddButton(page, "Unlock", BesideBack(), Tone::Gold);
    Bind(buy, menu, &MainMenuManager::ClickOnBuyGameModeDifficulty);
    menu.buyGameModeDifficultyPanel = buy.GetNode();
    menu.BuyGameModeDifficultyButton = buy;
    menu.unlockText = AddText(*buy.face, "Caption", AboveLip(310, 24), "", lettering::heading.Wrapped().Sized(44));
    menu.BuyGameModeDifficultyPrice =
        AddAmount(AddWell(*buy.face, "Tag", FromLeft(28, {272, 100}, 6)), "Price", Stretched(10, 0, 16, 0));
    menu.enoughCoinColor = palette::text;
    menu.notEnoughCoinColor = palette::lossText;
    menu.ClickBuySound = sounds::Buy();
    menu.UnlockGameModeSound = sounds::Unlock();
    // The burst hangs on the page and not on the Unlock button, so hiding the button does not cut
    // it off.
    menu.unlockParticle = AddUnlockBurst(AddElement(page, "Celebration", Span(actionBottom, actionTop)));
    menu.unlockVibratePattern = vibrations::Unlock();
    menu.errorVibratePattern = vibrations::Error();

    // Placed by its distance from both sides, so its width depends on the page. On a page 1080
    // wide it gets 1080 - 850 - 60 = 170, and the offer, which ends at 1080 - 250 = 830, stops 20
    // short of it. Change these numbers together with BesideBack.
    Button& back = AddIconButton(page, "Back", Span(actionBottom, actionTop, 850, 60), Tone::Blue, icons::Back());
    Bind(Sounding(back), menu, &MainMenuManager::ClickOnGoBackToLastUnlockedGameMode);
    menu.backGameModeDifficultyPanel = back.GetNode();
}

// Its three parts take the places of the difficulties, the features and the play button. They
// share one node, so the manager can show or hide them at once.
Node& AddNotAvailable(Node& page) {
    Node& notice = AddElement(page, "Not Available");
    AddText(AddWell(notice, "Notice", Span(difficultyBottom, difficultyTop, 60, 60)), "Text", Stretched(20, 0, 20, 0),
            words::notAvailable, lettering::heading.In(palette::quietText));
    // Both levels have the share of the features, so the lock keeps a height of 770 - 570 = 200 on
    // any screen.
    AddIcon(notice, "Lock", Span({570, featureBottom.share}, {770, featureTop.share}), icons::Lock());
    AddText(AddImage(notice, "Soon", BesideBack(), sprites::GreyButton()).GetNode(), "Text", AboveLip(),
            words::comingSoon, lettering::display.Sized(76));
    return notice;
}

// Returns the inset row inside the bar, not the bar, so mode buttons are placed relative to that
// row and keep clear of the edge line.
Node& AddModeBar(Node& page) {
    Node& bar = AddImage(page, "Mode Bar", Span({0, 0}, modeBarTop, 0, 0), {}, palette::backdrop).GetNode();
    AddImage(bar, "Edge", TopBand(0, 6), {}, palette::button);
    return AddElement(bar, "Modes", Stretched(28, 26, 28, 24));
}

}  // namespace

MenuPage AddMenuPage(Node& scene, MainMenuManager& menu) {
    Node& canvas = AddCanvas(scene, "Page", depths::page).GetNode();
    MenuPage page;
    AddWallpaper(canvas);
    AddModePicture(canvas, menu);
    AddTopButtons(canvas, menu);
    page.dailyMission = AddDailyMission(canvas);
    page.modeBar = AddModeBar(canvas);

    // The manager shows the frame of the difficulties only for an open mode, and the features are for no other.
    Node& controls = AddElement(canvas, "Mode Controls");
    // This is the whole group, features included, and not the UIDifficultyPanel that
    // AddDifficulties returns.
    menu.difficultyPanel = controls;
    page.difficultyBar = AddWell(controls, "Difficulty Bar", Span(difficultyBottom, difficultyTop));
    AddFeatures(controls, menu, page);

    page.play = AddPlay(canvas, menu);
    AddOffer(canvas, menu);
    menu.notAvailableLabel = AddNotAvailable(canvas);
    AddBalance(scene, menu);
    return page;
}

// Starts with the pale icon, the look of an unselected mode. The returned component holds both
// looks and the lock, and switches between them later.
UIClickOnSelectGame& AddModeButton(const MenuPage& page, MainMenuManager& menu, const Placement& placement,
                                   GameType type, const Sprite& icon, const Sprite& paleIcon) {
    Button& button = AddIconButton(*page.modeBar, NameOf(type), placement, Tone::Blue, paleIcon);
    auto& select = button.GetNode().Add<UIClickOnSelectGame>();
    select.mainMenuManager = menu;
    select.gameType = type;
    select.panelImage = button.face->Get<Image>();
    select.selectPanel = sprites::GoldButton();
    select.unselectPanel = sprites::BlueButton();
    // Found by name, so the picture that AddIconButton puts on the face has to be called "Icon".
    select.IconImage = button.face->GetChild("Icon").Get<Image>();
    select.selectIcon = icon;
    select.unselectIcon = paleIcon;
    select.lockIcon = AddIcon(*button.face, "Lock", At(anchors::topLeft, {30, -22}, {68, 68}), icons::Lock()).GetNode();
    Bind(Sounding(button), select, &UIClickOnSelectGame::OnClick);
    return select;
}

// Makes one column for each word in words::difficulties and keeps the components in the panel in
// the same order.
UIDifficultyPanel& AddDifficulties(const MenuPage& page, MainMenuManager& menu) {
    constexpr int count = words::difficulties.size();
    Node& row = AddElement(*page.difficultyBar, "Difficulties", Stretched(4, 4, 4, 2));
    auto& panel = row.Add<UIDifficultyPanel>();
    for (int index = 0; index < count; ++index) {
        // The index is the enum value, so the words must stand in the order of GameDifficultyType,
        // starting from 0, with no gaps.
        const auto difficulty = static_cast<GameDifficultyType>(index);
        Node& node = AddElement(row, NameOf(difficulty), Column(index, count));
        auto& select = node.Add<UIClickOnSelectDifficulty>();
        select.mainMenuManager = menu;
        select.difficultyType = difficulty;
        // Added before the name so that the gold plate lies beneath the text.
        select.SelectImage = AddImage(node, "Chosen", Stretched(), sprites::GoldButton()).GetNode();
        select.nameText = AddText(node, "Name", Stretched(14, 8, 14, 0), words::difficulties[index],
                                  {.size = 42, .weight = FontWeight::Black});
        select.selectColor = palette::ink;
        select.unselectColor = palette::quietText;
        Bind(node.Add<Button>(), select, &UIClickOnSelectDifficulty::OnClick);
        panel.difficulties.emplace_back(select);
    }
    return panel;
}
