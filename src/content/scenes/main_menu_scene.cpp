/*
 * Builds the main menu: the page with a card for each game mode, the windows behind the cards, and
 * the settings, credits, shop, hints, rewards and sound. BuildMainMenuScene creates the
 * MainMenuManager, points it at the game's data and passes it to the builders, several of which
 * fill in more of its fields. AddModes goes through a table of modes; a mode's `open` function
 * completes its entry through OpenMode and then adds upgrade, record and guide windows, before the
 * entry joins the manager's list. The Add functions for those windows mostly pair icons and words
 * with figures from Data().
 */
#include "content/scenes/main_menu_scene.h"

#include "content/data/game_data.h"
#include "content/football/texts/football_menu_texts.h"
#include "content/scenes/scenes.h"
#include "content/screens/menu/credits_window.h"
#include "content/screens/menu/hints.h"
#include "content/screens/menu/menu_page.h"
#include "content/screens/menu/mode_windows.h"
#include "content/screens/menu/shop_window.h"
#include "content/screens/settings_window.h"
#include "content/tank/texts/tank_menu_texts.h"
#include "content/texts/menu_texts.h"
#include "content/ui/coins.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "content/zombie/texts/zombie_menu_texts.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "frontend/credits/ui_credit.h"
#include "modes/football/match/football_match_hud.h"

namespace {

using Mode = UIMainMenuGameModeWindows;

// One row of the table in AddModes. The row is gone once that function returns; what the menu
// needs later is copied into a Mode or handed to the button.
struct ModeListing {
    GameType type;
    const char* name;
    Sprite picture;
    Sprite icon;
    Sprite paleIcon;
    /// Gives the mode its scene, prices and windows. Without it the mode is not available.
    void (*open)(Mode&, Node& windows, MainMenuManager&, const MenuPage&) = nullptr;
};

UIWindowPopUp& AddFortressUpgrades(Node& windows, MainMenuManager& menu, Label& badge) {
    namespace words = texts::upgrade_window;
    // Taken by reference, not copied, so the rows are made from the game's own upgrades.
    FortressData& data = Data().fortress;
    // A row is a name, an icon, a caption, the upgrade and, where the figure has one, a unit.
    // Health and magazines go without.
    return AddUpgradeWindow(windows, menu, badge,
                            {{"Health", icons::Heart(), words::health, data.health},
                             {"Magazines", icons::Magazine(), words::magazines, data.magazines},
                             {"Reload Time", icons::Reload(), words::reloadTime, data.reloadTime, words::seconds},
                             {"Shoot Time", icons::Bolt(), words::shootTime, data.shootTime, words::seconds},
                             {"Sight Time", icons::Eye(), words::sightTime, data.sightTime, words::seconds}});
}

UIWindowPopUp& AddFortressRecords(Node& windows, MainMenuManager& menu) {
    namespace words = texts::record_window;
    const Records& best = Data().fortress.records;
    // The last row alone leaves the fortress's own records: the daily mission's score is kept in
    // Data().dailyMissionRecords.
    return AddRecordWindow(windows, menu,
                           {{icons::Records(), words::score, best.score},
                            {icons::Helmet(), words::kills, best.kills},
                            {icons::Bullets(), words::streak, best.killsInARow},
                            {icons::Target(), words::accuracy, best.accuracy, words::percent},
                            {icons::Binoculars(), words::distance, best.distance, words::metres},
                            {icons::Bottle(), words::dailyMission, Data().dailyMissionRecords.score}});
}

UIWindowPopUp& AddFortressGuide(Node& windows, MainMenuManager& menu) {
    namespace words = texts::guide_window;
    // Plain pairs of icon and sentence, with no figures, so nothing here depends on the player's
    // data.
    return AddGuideWindow(windows, menu,
                          {{icons::PhoneTurn(), words::turn},
                           {icons::Hand(), words::shoot},
                           {icons::Helmet(), words::cover},
                           {icons::Star(), words::streak},
                           {icons::Barrel(), words::blast}});
}

UIWindowPopUp& AddTankUpgrades(Node& windows, MainMenuManager& menu, Label& badge) {
    namespace words = texts::tank::upgrades;
    using texts::upgrade_window::seconds;
    TankData& data = Data().tank;
    // The unit for the two times is borrowed from the fortress's upgrade texts, while `words`
    // means the tank's own; the lane speed takes its unit from there.
    return AddUpgradeWindow(
        windows, menu, badge,
        {{"Health", icons::Heart(), words::health, data.health},
         {"Shells", icons::Bullets(), words::shells, data.shellCapacity},
         {"Reload Time", icons::Reload(), words::shellReload, data.shellReload, seconds},
         {"Heat Time", icons::Flame(), words::heatDuration, data.heatDuration, seconds},
         {"Lane Speed", icons::LaneChange(), words::laneChangeSpeed, data.laneChangeSpeed, words::metresPerSecond}});
}

UIWindowPopUp& AddTankRecords(Node& windows, MainMenuManager& menu) {
    namespace words = texts::record_window;
    namespace tankWords = texts::tank::records;
    const Records& best = Data().tank.records;
    // Captions that suit both modes come from the shared record texts, and those that speak of
    // tanks from the tank's. Mind which of the two namespaces a caption is in when adding a row.
    return AddRecordWindow(windows, menu,
                           {{icons::Records(), words::score, best.score},
                            {icons::Helmet(), tankWords::kills, best.kills},
                            {icons::Bullets(), tankWords::streak, best.killsInARow},
                            {icons::Target(), tankWords::accuracy, best.accuracy, words::percent},
                            {icons::Binoculars(), words::distance, best.distance, words::metres}});
}

UIWindowPopUp& AddTankGuide(Node& windows, MainMenuManager& menu) {
    namespace words = texts::tank::guide;
    return AddGuideWindow(windows, menu,
                          {{icons::ModeTank(), words::lane},
                           {icons::PhoneTurn(), words::aim},
                           {icons::Hand(), words::fire},
                           {icons::Star(), words::streak},
                           {icons::Warning(), words::danger}});
}

UIWindowPopUp& AddZombieUpgrades(Node& windows, MainMenuManager& menu, Label& badge) {
    namespace words = texts::zombie::upgrades;
    using texts::upgrade_window::seconds;
    ZombieData& data = Data().zombie;
    // Magazines and health are plain numbers; the three rows between them are times, and share the
    // unit borrowed from the fortress's texts.
    return AddUpgradeWindow(windows, menu, badge,
                            {{"Magazines", icons::Magazine(), words::magazines, data.magazines},
                             {"Reload Time", icons::Reload(), words::reloadTime, data.reloadSeconds, seconds},
                             {"Shot Time", icons::Bolt(), words::shotRecovery, data.shotRecovery, seconds},
                             {"Knife Time", icons::Knife(), words::knifeRecovery, data.knifeRecovery, seconds},
                             {"Health", icons::Heart(), words::health, data.health}});
}

UIWindowPopUp& AddZombieRecords(Node& windows, MainMenuManager& menu) {
    namespace words = texts::record_window;
    namespace zombieWords = texts::zombie::records;
    const ZombieRecords& best = Data().zombie.records;
    // The upper three rows read best results and the lower two read totals, so the figures in this
    // window are not all from a single kind of record.
    return AddRecordWindow(windows, menu,
                           {{icons::Records(), words::score, best.bestScore},
                            {icons::ModeZombie(), zombieWords::kills, best.bestKills},
                            {icons::Flag(), zombieWords::streets, best.bestBlocks},
                            {icons::Target(), zombieWords::headshots, best.totalHeadshots},
                            {icons::Knife(), zombieWords::knifeKills, best.totalKnifeKills}});
}

UIWindowPopUp& AddZombieGuide(Node& windows, MainMenuManager& menu) {
    namespace words = texts::zombie::guide;
    return AddGuideWindow(windows, menu,
                          {{icons::ModeZombie(), words::walk},
                           {icons::PhoneTurn(), words::aim},
                           {icons::Hand(), words::shoot},
                           {icons::Knife(), words::knife},
                           {icons::Flag(), words::signs}});
}

UIWindowPopUp& AddFootballUpgrades(Node& windows, MainMenuManager& menu, Label& badge) {
    namespace words = texts::football::upgrades;
    using texts::upgrade_window::seconds;
    FootballData& data = Data().football;
    // Four rows, each with a different unit, and the ball count with none: the range is in metres,
    // the curve in degrees and seconds, and the running in metres a second.
    return AddUpgradeWindow(
        windows, menu, badge,
        {{"Kick Range", icons::Target(), words::kickRange, data.kickRange, words::metres},
         {"Curve Angle", icons::ModeFootball(), words::curveAngle, data.curveAngle, words::degrees},
         {"Curve Time", icons::Clock(), words::curveTime, data.curveTime, seconds},
         {"Running Speed", icons::Bolt(), words::runningSpeed, data.runningSpeed, words::metresPerSecond},
         {"Ball Count", icons::Flag(), words::ballCount, data.ballCount}});
}

/// Each line is written afresh by the panel whenever the window opens.
UIWindowPopUp& AddFootballRecords(Node& windows, MainMenuManager& menu) {
    FootballData& data = Data().football;
    // Filled by AddRecordLinesWindow and read by position below. The handles are copied into the
    // panel, so the vector itself need not outlast this function.
    std::vector<Handle<Label>> lines;
    const Window window = AddRecordLinesWindow(
        windows, menu, {icons::Records(), icons::Next(), icons::Target(), icons::Star(), icons::Clock()}, lines);
    // The panel gets pointers to the score and the records instead of their present values, so
    // what it writes later is up to date. Both live in Data(), which has to outlast the window.
    auto& panel = window.AddRefreshed<UIFootballScorePanel>(window.body);
    panel.bestScore = &data.values.bestScore;
    panel.records = &data.records;
    // The order follows the icons passed above: the first line, beside the records icon, is the
    // best score, and the fifth, beside the clock, the fastest goal. Reorder one and the other has
    // to change with it. `at` throws if there are fewer lines than expected.
    panel.bestScoreText = lines.at(0);
    panel.mostPassesText = lines.at(1);
    panel.fewestPassesText = lines.at(2);
    panel.streakText = lines.at(3);
    panel.fastestGoalText = lines.at(4);
    return window.popup;
}

UIWindowPopUp& AddFootballGuide(Node& windows, MainMenuManager& menu) {
    namespace words = texts::football::guide;
    return AddGuideWindow(windows, menu,
                          {{icons::ModeFootball(), words::attacks},
                           {icons::PhoneTurn(), words::aim},
                           {icons::Hand(), words::kick},
                           {icons::Next(), words::pass},
                           {icons::Star(), words::goal}});
}

/// What every mode's entry shares: its scene, its prices, its difficulties and its tasks.
void OpenMode(Mode& mode, ModeData& data, const char* scene, Node& windows, MainMenuManager& menu,
              const MenuPage& page) {
    // Filled in through a reference, before AddModes moves the entry into the menu's list. The
    // tasks are held by pointer, so `data` has to outlive the menu; the callers pass parts of
    // Data().
    mode.isActive = true;
    mode.sceneName = scene;
    mode.unlockPrice = data.unlockPrices;
    mode.dailyTaskEntity = &data.tasks;
    mode.DifficultyButtonsPanel = AddDifficulties(page, menu);
    mode.uiDailyTask = AddTaskWindow(windows, data.tasks);
}

void OpenFortress(Mode& mode, Node& windows, MainMenuManager& menu, const MenuPage& page) {
    // The pattern the other modes follow: first the shared part, then the mode's own three
    // windows. The badge is a single label on the page, handed to the upgrade window of whichever
    // mode is being opened.
    OpenMode(mode, Data().fortress, scenes::fortress, windows, menu, page);
    mode.uiUpgrade = AddFortressUpgrades(windows, menu, *page.upgradeBadge);
    mode.uiScore = AddFortressRecords(windows, menu);
    mode.uiInfo = AddFortressGuide(windows, menu);
}

void OpenTank(Mode& mode, Node& windows, MainMenuManager& menu, const MenuPage& page) {
    OpenMode(mode, Data().tank, scenes::tank, windows, menu, page);
    mode.uiUpgrade = AddTankUpgrades(windows, menu, *page.upgradeBadge);
    mode.uiScore = AddTankRecords(windows, menu);
    mode.uiInfo = AddTankGuide(windows, menu);
}

/// Until its scene is in the game the card stays a mode to come, which offers no start that could not load.
void OpenZombie(Mode& mode, Node& windows, MainMenuManager& menu, const MenuPage& page) {
    // Leaving before OpenMode keeps `isActive`, the scene name and the windows at their defaults.
    // AddModes still adds the card and its entry, and the node made for the windows stays empty.
    if (!World::Current().scenes.Exists(scenes::zombie)) return;
    OpenMode(mode, Data().zombie, scenes::zombie, windows, menu, page);
    mode.uiUpgrade = AddZombieUpgrades(windows, menu, *page.upgradeBadge);
    mode.uiScore = AddZombieRecords(windows, menu);
    mode.uiInfo = AddZombieGuide(windows, menu);
}

/// Each difficulty button shows its opponent under the difficulty's name: its flag, and the country's name beside it.
/// The chosen one's way of playing shows in a plate over the picture, which stands and falls with the buttons.
void AddOpponentCards(UIDifficultyPanel& panel, const std::array<FootballOpponentSO, 4>& opponents) {
    Node& row = panel.GetNode();
    // A child of the buttons' own node, which is why it appears and disappears with them. It sits
    // 300 above that node's top anchor.
    Node& plate = AddWell(row, "Playing Style", At(anchors::top, {0, 300}, {940, 110}));
    Label& style = AddText(plate, "Text", Stretched(28, 8, 28, 8), "", lettering::body.Wrapped());

    // Stops at the shorter of the two, so a panel with fewer than four buttons, or with more, is
    // not read past its end.
    for (std::size_t index = 0; index < panel.difficulties.size() && index < opponents.size(); ++index) {
        UIClickOnSelectDifficulty& button = *panel.difficulties[index];
        Node& node = button.GetNode();
        // The name is lifted 52 from the button's lower edge and set smaller, which frees a strip
        // for the flag and the country below it.
        RectOf(button.nameText->GetNode()).Place(Stretched(10, 52, 10, 2));
        button.nameText->style.size = 38;
        auto& card = node.Add<UIFootballDifficulty>();
        // Points into the array itself. The caller has to pass opponents that outlast the scene,
        // as those in Data() do; a temporary array would leave the cards with dangling pointers.
        card.opponent = &opponents[index];
        card.flag = AddImage(node, "Flag", At(anchors::bottomRight, {-34, 32}, {46, 32}), {});
        // The 62 on the right keeps the country clear of the flag in that corner. Both start empty
        // here, as the opponent is known to the card.
        card.country = AddText(node, "Country", Stretched(8, 6, 62, 62), "", lettering::caption);
        // All the cards share this one label, since one way of playing shows at a time.
        card.description = style;
    }
}

/// Its difficulties are the opponents: each button shows the opponent's flag and name, and the chosen one's way of
/// playing stands above the buttons.
void OpenFootball(Mode& mode, Node& windows, MainMenuManager& menu, const MenuPage& page) {
    FootballData& data = Data().football;
    // Has to come first: it creates the difficulty panel that the next line dereferences.
    OpenMode(mode, data, scenes::football, windows, menu, page);
    AddOpponentCards(*mode.DifficultyButtonsPanel, data.opponents);
    mode.uiUpgrade = AddFootballUpgrades(windows, menu, *page.upgradeBadge);
    mode.uiScore = AddFootballRecords(windows, menu);
    mode.uiInfo = AddFootballGuide(windows, menu);
}

void AddModes(Node& scene, MainMenuManager& menu, const MenuPage& page) {
    namespace names = texts::modes;
    using namespace icons;
    // The order here is the order of the cards from column 0 on, and also that of the entries in
    // `gameModeWindows`.
    const std::array<ModeListing, 4> listings{{
        {GameType::Sniper, names::sniper, sprites::SniperPicture(), ModeSniper(), ModeSniperPale(), OpenFortress},
        {GameType::Tank, names::tank, sprites::TankPicture(), ModeTank(), ModeTankPale(), OpenTank},
        {GameType::Zombie, names::zombie, sprites::ZombiePicture(), ModeZombie(), ModeZombiePale(), OpenZombie},
        {GameType::Football, names::football, sprites::FootballPicture(), ModeFootball(), ModeFootballPale(),
         OpenFootball},
    }};

    for (int column = 0; const ModeListing& listing : listings) {
        Mode mode{.gameType = listing.type, .levelName = listing.name, .levelImage = listing.picture};
        // `column` advances once for each listing, whether or not the mode can be opened, so a
        // mode to come keeps its place in the row.
        mode.selectGameButton = AddModeButton(page, menu, Column(column++, listings.size(), 24), listing.type,
                                              listing.icon, listing.paleIcon);
        // The windows go under a node of their own, named after the mode. A listing without `open`
        // gets no such node, and its entry keeps just its type, name, picture and button.
        if (listing.open) listing.open(mode, scene.AddChild(NameOf(listing.type) + " Windows"), menu, page);
        // The entry is moved as the last step, when it is complete. Since `mode` is a local that
        // ends here, an `open` function must not keep its address.
        menu.gameModeWindows.push_back(std::move(mode));
    }
}

void AddSettingsAndCredits(Node& scene, MainMenuManager& menu) {
    // Credits come first because the button in the settings opens them. The link back is set
    // further down, once the settings exist, so that the two windows know each other.
    UICredit& credit = AddCreditsWindow(scene);
    // The capture refers to the UICredit in the scene and not to this function's local name for
    // it, so the callback still works after the return, for as long as that component lives.
    const Window settings = AddSettingsWindow(scene, [&credit] { credit.OpenCredit(); });
    // The closing button goes through the manager, with `false` as its argument, rather than to
    // the popup directly.
    Bind(AddCloseButton(settings), menu, &MainMenuManager::ClickOnSetting, false);
    credit.settingWindow = settings.popup;
    menu.uiSettings = settings.popup;
}

void AddSoundAndMusic(Node& scene) {
    // AddButtonSounds makes the sound manager; the music is attached to that same one, so the
    // scene has a single manager for both.
    MainMenuSoundManager& manager = AddButtonSounds(scene);
    manager.musicAS = sounds::AddMusicSource(scene);
    manager.musics = sounds::MenuMusic();
}

}  // namespace

void BuildMainMenuScene(Node& scene) {
    auto& menu = scene.AddChild("Menu").Add<MainMenuManager>();
    // Pointers to the game's own settings, coins, prefabs and vibration switch, not copies: a
    // change made through the menu is a change to Data(). They are set before the page and windows
    // are built, as the builders are handed this manager.
    menu.gameLevelSettings = &Data().levelSettings;
    menu.coin = &Data().coins;
    menu.prefab = &Data().prefabs;
    menu.isVibrate = &Data().settings.vibration;

    // Comes before the modes and the hints, which both take it: cards and difficulty buttons are
    // placed on it, and it holds the upgrade badge.
    const MenuPage page = AddMenuPage(scene, menu);
    AddModes(scene, menu, page);
    AddSettingsAndCredits(scene, menu);
    menu.uiShop = AddShopWindow(scene, menu);
    AddMenuHints(scene, page);
    AddRewardLayer(scene);
    AddSoundAndMusic(scene);
}
