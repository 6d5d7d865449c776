#include "content/tank/tank_pause_screens.h"

#include <fmt/core.h>

#include "content/data/game_data.h"
#include "content/screens/motto.h"
#include "content/screens/settings_window.h"
#include "content/tank/texts/tank_pause_texts.h"
#include "content/ui/buttons.h"
#include "content/ui/coins.h"
#include "content/ui/entrance.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "content/ui/windows.h"
#include "foundation/graphics/graphic_manager.h"
#include "frontend/windows/ui_window_pop_up.h"
#include "modes/round/ui_game_pause_menu.h"
#include "modes/round/ui_no_bullet_end.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/match/tank_gameplay_manager.h"

using Tulvarin::TankMode::TankGameplayManager;

namespace {

constexpr int adShells = 5;
constexpr int fullLoadPictured = 7;  // shells in the fan of a full load
constexpr int adShellsPictured = 3;
const Placement pauseButtonPlace = At(anchors::topLeft, {108, -104}, {144, 144});
const Placement offerButtonPlace = BottomBand(34, 140, 26);

void AddPauseChoices(Node& panel, UIGamePauseMenu& menu) {
    constexpr float margin = 80;
    Rows rows(/*gap=*/36, /*top=*/130);
    Button& resume = AddTextButton(panel, "Resume", rows.Next(176, margin), Tone::Green, texts::tank::pause::resume,
                                   icons::Play(), lettering::title.Sized(70));
    Bind(Sounding(resume), menu, &UIGamePauseMenu::ClickOnContinue);

    const Lettering look = lettering::title.Sized(54);
    Button& settings = AddTextButton(panel, "Settings", rows.Next(140, margin), Tone::Blue,
                                     texts::tank::pause::settings, icons::Settings(), look);
    Bind(Sounding(settings), menu, &UIGamePauseMenu::ClickOnSettings);

    Button& exit =
        AddTextButton(panel, "Exit", rows.Next(140, margin), Tone::Red, texts::tank::pause::exit, icons::Home(), look);
    Bind(Sounding(exit), menu, &UIGamePauseMenu::ClickOnExit);
}

UIGamePauseMenu& AddPauseMenu(Node& scene, Node& controls, GraphicManager& graphics) {
    // Above the offer and the results, like every round's pause.
    Canvas& canvas = AddCanvas(scene, "Pause Menu", depths::screen + 1);
    auto& menu = canvas.GetNode().Add<UIGamePauseMenu>();
    menu.canvas = canvas;
    menu.bg = AddBackdrop(canvas.GetNode());
    menu.bgAlphaInTS = {std::nullopt, palette::backdrop.a, motion::Fade()};
    menu.bgAlphaOutTS = {std::nullopt, 0, motion::Fade()};

    Node& panel = AddPanel(canvas.GetNode(), "Panel", Centered({760, 750}), texts::tank::pause::title);
    menu.windowT = RectOf(panel);
    menu.windowMoveInTS = motion::SlideIn();
    menu.windowMoveOutTS = motion::SlideOut();
    AddPauseChoices(panel, menu);

    // Its close answers the back key, so that Escape both closes it and resumes the run.
    const Window settings = AddSettingsWindow(scene);
    Bind(AddSilentCloseButton(settings), menu, &UIGamePauseMenu::ClickOnCloseSettings);
    menu.settingWindow = settings.popup;
    menu.graphicManager = graphics;

    // Among the controls, so that it hides with them and lies over the shooting area rather than in it.
    Button& open = AddIconButton(controls, "Pause", pauseButtonPlace, Tone::Blue, icons::Pause());
    Bind(Sounding(open), menu, &UIGamePauseMenu::ClickOnOpen);
    return menu;
}

/// A tank shell standing on its base, its head `tilt` degrees to the left of straight up.
void AddStandingShell(Node& parent, Vec2 position, float tilt) {
    constexpr Vec2 size{176, 60};
    constexpr float upright = 90;  // the shell's head points along +x
    Node& shell = AddElement(parent, "Shell", Centered(size, position));
    shell.SetLocalRotation(Euler(0, 0, upright + tilt));
    AddImage(shell, "Case", Centered({124, 60}, {-26, 0}), sprites::ShellCase());
    AddImage(shell, "Head", Centered({62, 60}, {61, 0}), sprites::ShellHead());
}

/// A card that shows a fan of shells and says what they are.
Node& AddChoice(Node& row, int column, const char* name, int shells, const std::string& caption, Color glow) {
    constexpr float spacing = 44;
    constexpr float fanTilt = -9;  // degrees between neighbours
    constexpr float drop = 8;      // the fan's ends sit lower
    Node& card = AddCard(row, name, Column(column, 2, 24));
    Node& picture = AddElement(card, "Picture", At(anchors::top, {0, -170}, {340, 340}));
    AddSunburst(picture, Stretched(), glow);
    for (int i = 0; i < shells; ++i) {
        const float offCentre = static_cast<float>(i) - static_cast<float>(shells - 1) / 2;
        AddStandingShell(picture, {offCentre * spacing, -std::abs(offCentre) * drop}, offCentre * fanTilt);
    }
    AddText(card, "Caption", BottomBand(186, 76, 16), caption, lettering::heading);
    return card;
}

void AddPurchase(Node& row, UINoBulletEnd& offer) {
    Node& card = AddChoice(row, 0, "Refill", fullLoadPictured, texts::tank::offer::fullLoad, palette::gold);
    Button& pay = AddButton(card, "Pay", offerButtonPlace, Tone::Gold);
    Bind(pay, offer, &UINoBulletEnd::ClickOnMoneyContinue);
    offer.moneyButton = pay.GetRect();
    offer.priceText = AddAmount(*pay.face, "Price", AboveLip(40, 40), sprites::Coin(), lettering::number.Sized(60));
    offer.buySound = sounds::Buy();
    offer.coin = &Data().coins;
    offer.coinIcon = sprites::Coin();
}

void AddAdChoice(Node& row, UINoBulletEnd& offer) {
    Node& card =
        AddChoice(row, 1, "Some Shells", adShellsPictured,
                  fmt::format(fmt::runtime(texts::tank::offer::someShells), offer.adRevive), palette::quietText);
    Button& watch =
        AddTextButton(card, "Watch Ad", offerButtonPlace, Tone::Green, texts::tank::offer::watchAd, icons::Ad());
    Bind(watch, offer, &UINoBulletEnd::ClickOnAdContinue);
}

UINoBulletEnd& AddOffer(Node& scene, TankGameplayManager& match) {
    Canvas& canvas = AddCanvas(scene, "Offer", depths::screen);
    canvas.SetEnabled(false);
    Node& screen = canvas.GetNode();
    AddBackdrop(screen);

    auto& offer = screen.Add<UINoBulletEnd>();
    offer.canvas = canvas;
    offer.heroMagazine = Handle<IRoundAmmunition>(match.weapons);
    offer.paidRevive.reset();  // as many as the tank holds when the coins land
    offer.adRevive = adShells;
    offer.rewardJoinsPurchase = true;
    offer.unscaledLines = true;
    offer.forgetAdOnDisable = true;
    offer.coinText = AddCoinCounter(screen);

    Node& panel = AddPanel(screen, "Panel", Centered({960, 1000}, {0, -40}), texts::tank::offer::title);
    offer.sayLines = AddMotto(
        panel, TopBand(96, 96, 30),
        {texts::tank::offer::mottoStart, texts::tank::offer::mottoMiddle, texts::tank::offer::mottoEnd}, 0.15f);
    Node& choices = AddElement(panel, "Choices", TopBand(206, 590, 36));
    AddPurchase(choices, offer);
    AddAdChoice(choices, offer);

    Button& close = AddTextButton(panel, "Close", BottomBand(58, 120, 200), Tone::Red, texts::tank::offer::decline, {},
                                  lettering::heading.Sized(42));
    Bind(Sounding(close, sounds::Close()), offer, &UINoBulletEnd::ClickOnClose);
    AddEntrance(canvas, panel);
    return offer;
}

}  // namespace

TankPauseScreens AddTankPauseScreens(Node& scene, Node& controls, TankGameplayManager& match,
                                     GraphicManager& graphics) {
    UIGamePauseMenu& pause = AddPauseMenu(scene, controls, graphics);
    match.pauseMenu = pause;
    return {pause, AddOffer(scene, match)};
}
