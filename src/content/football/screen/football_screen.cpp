#include "content/football/screen/football_screen.h"

#include "content/data/game_data.h"
#include "content/football/screen/football_briefing_pictures.h"
#include "content/football/texts/football_screen_texts.h"
#include "content/fortress/arena/projectiles.h"
#include "content/fortress/briefings.h"
#include "content/screens/missile_button.h"
#include "content/screens/results_screen.h"
#include "content/ui/buttons.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "engine/scene/world.h"
#include "foundation/graphics/graphic_manager.h"
#include "foundation/prefabs/resources.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "modes/football/match/football_kick_input.h"
#include "modes/football/match/football_match_hud.h"
#include "modes/round/ui_end.h"
#include "modes/round/ui_set_left_hand.h"
#include "modes/shared/missile.h"

namespace {

namespace words = texts::football::screen;

constexpr float edge = 30;  // between the widgets and the screen's edges
constexpr Vec2 boardSize{500, 140};
constexpr Vec2 flagSize{96, 64};
constexpr Vec2 pointsSize{360, 112};
constexpr Vec2 cornerButton{124, 124};
constexpr float boardTop = -110;  // the middle of the scoreboard, from the top
constexpr float pointsTop = boardTop - boardSize.y / 2 - 20 - pointsSize.y / 2;

/// Iran's flag, green, white and red, drawn once.
Sprite IranFlag() {
    static const Sprite flag = [] {
        constexpr const char* svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100">
<defs><clipPath id="c"><rect x="4" y="4" width="142" height="92" rx="14"/></clipPath></defs>
<g clip-path="url(#c)">
<rect x="0" y="0" width="150" height="34" fill="#239f40"/>
<rect x="0" y="34" width="150" height="32" fill="#ffffff"/>
<rect x="0" y="66" width="150" height="34" fill="#da0000"/>
<rect x="0" y="4" width="150" height="10" fill="#ffffff" fill-opacity="0.18"/>
</g>
<rect x="4" y="4" width="142" height="92" rx="14" fill="none" stroke="#1b1f3a" stroke-width="7"/>
</svg>)svg";
        return Sprite("football/iran_flag", Texture(Bitmap::FromSvg(svg, 300, 200)), {150, 100});
    }();
    return flag;
}

/// A flag in a thin dark frame, fitted inside its rectangle.
Image& AddFlag(Node& parent, std::string name, const Placement& placement, const Sprite& flag) {
    Image& image = AddImage(parent, std::move(name), placement, flag);
    image.keepAspect = true;
    return image;
}

/// Where a widget stands when the score is on the left of the screen, mirrored for the right.
FootballMatchHUD::SideLayout Mirrored(UIRect& rect, Vec2 fromTopLeft) {
    return {rect, anchors::topLeft, fromTopLeft, anchors::topRight, {-fromTopLeft.x, fromTopLeft.y}};
}

/// The surface takes every press that no button above it takes: the kick.
Node& AddControls(Node& scene, FootballGameplayManager& match) {
    Canvas& canvas = AddCanvas(scene, "Controls", depths::page);
    Node& controls = canvas.GetNode();
    AddElement(controls, "Kick Area").Add<FootballKickInput>().match = match;
    return controls;
}

/// Iran at the right, where the reading starts, and the opponent at the left, with the goals between them.
Node& AddScoreboard(Node& hud, FootballMatchHUD& screen) {
    Node& board = AddCard(hud, "Scoreboard", At(anchors::topLeft, {}, boardSize));
    AddFlag(board, "Home Flag", FromRight(24, flagSize), IranFlag());
    screen.awayFlag = AddFlag(board, "Away Flag", FromLeft(24, flagSize), icons::Flag());
    Node& well = AddWell(board, "Score", Centered({240, 100}));
    const Lettering digits = lettering::number.Sized(64);
    screen.home = AddText(well, "Home", At(anchors::right, {-50, 0}, {90, 96}), "0", digits);
    AddText(well, "Dash", Centered({40, 96}), words::dash, digits.In(palette::quietText));
    screen.away = AddText(well, "Away", At(anchors::left, {50, 0}, {90, 96}), "0", digits);
    return board;
}

/// The points, with the goal multiplier on a gold badge at their end.
Node& AddPoints(Node& hud, FootballGameplayManager& match) {
    Node& plate = AddWell(hud, "Points", At(anchors::topLeft, {}, pointsSize));
    match.pointsText = AddText(plate, "Points", Stretched(20, 0, 130, 0), "0", lettering::number.Sized(56));
    Node& badge = AddImage(plate, "Multiplier", FromRight(6, {112, 112}), sprites::GoldDisc()).GetNode();
    match.multiplierText =
        AddText(badge, "Multiplier", Stretched(10, 14, 10, 8), "×1", lettering::number.Sized(44).In(palette::ink));
    match.multiplierText->outlineWidth = 0;
    return plate;
}

Button& AddRecenterButton(Node& hud, FootballGameplayManager& match) {
    Button& button = AddRoundButton(hud, "Recenter", At(anchors::topLeft, {}, cornerButton), sprites::Compass(), {});
    AddImage(*button.face, "Needle", Stretched(), sprites::CompassNeedle());
    Bind(Sounding(button), match, &FootballGameplayManager::ResetCamera);
    return button;
}

/// A banner under the scoreboard, which grows out of nothing to tell how an attack ended.
void AddEventCard(Node& hud, FootballMatchHUD& screen, FootballGameplayManager& match) {
    Node& card = AddPanel(hud, "Event Card", At(anchors::top, {0, -430}, {820, 170}));
    screen.card = RectOf(card);
    screen.message =
        AddText(card, "Message", Stretched(40, 16, 40, 16), "", lettering::display.Sized(80).In(palette::gold));
    match.roundMessage = card;
    card.SetActive(false);
}

/// The scoreboard, the points and the recentre button stand on the side away from the kicking thumb; the card in
/// the middle.
Node& AddHud(Node& scene, FootballMatchHUD& screen, FootballGameplayManager& match) {
    Node& hud = AddCanvas(scene, "Match HUD", depths::hud).GetNode();
    Node& board = AddScoreboard(hud, screen);
    Node& points = AddPoints(hud, match);
    Node& recenter = AddRecenterButton(hud, match).GetNode();
    screen.scoreLayout = {
        Mirrored(RectOf(board), {edge + boardSize.x / 2, boardTop}),
        Mirrored(RectOf(points), {edge + pointsSize.x / 2, pointsTop}),
        // In the other top corner, where no thumb rests.
        {RectOf(recenter),
         anchors::topRight,
         {-edge - cornerButton.x / 2, boardTop},
         anchors::topLeft,
         {edge + cornerButton.x / 2, boardTop}},
    };
    AddEventCard(hud, screen, match);
    return hud;
}

void AddFootballBriefing(Node& scene, FootballGameplayManager& match) {
    namespace lines = texts::football::briefing;
    UITutorial& briefing = AddBriefing(
        scene, lines::title,
        {{DrawFootballAiming,
          lines::aim,
          lines::aimDetail,
          lines::aimKeys,
          {icons::KeyRight(), icons::KeyLeft(), icons::KeyD(), icons::KeyA()}},
         {DrawFootballKick, lines::kick, lines::kickDetail, lines::kickKeys, {icons::MouseDrag(), icons::Mouse()}},
         {DrawFootballPassing, lines::pass, lines::passDetail}});
    auto& tutorial = briefing.GetNode().Add<FootballUITutorial>();
    tutorial.canvas = briefing.canvas;
    tutorial.match = match;
    briefing.Continued.Subscribe(tutorial, [&tutorial] { tutorial.ClickOnContinue(); });
    match.tutorial = tutorial;
}

/// The final score crowns the results in place of their medallion, as the scoreboard showed it.
void AddEndPanel(UIEnd& results, FootballMatchHUD& screen, FootballGameplayManager& match) {
    Node& top = results.GetNode().GetChild("Panel");
    top.GetChild("Medallion").SetActive(false);
    Node& panel = AddCard(top, "End Panel", At(anchors::top, {0, 30}, {660, 170}));
    AddText(panel, "Full Time", At(anchors::top, {0, -6}, {300, 50}), words::fullTime,
            lettering::caption.Sized(36).In(palette::gold));
    AddFlag(panel, "Home Flag", FromRight(36, flagSize * 1.15f, -12), IranFlag());
    screen.finalAwayFlag = AddFlag(panel, "Away Flag", FromLeft(36, flagSize * 1.15f, -12), icons::Flag());
    Node& well = AddWell(panel, "Score", Centered({300, 100}, {0, -16}));
    const Lettering digits = lettering::number.Sized(72);
    screen.finalHome = AddText(well, "Home", At(anchors::right, {-62, 0}, {110, 96}), "0", digits);
    AddText(well, "Dash", Centered({44, 96}), words::dash, digits.In(palette::quietText));
    screen.finalAway = AddText(well, "Away", At(anchors::left, {62, 0}, {110, 96}), "0", digits);
    match.endPanel = panel;
    panel.SetActive(false);
}

/// The shared results, with a footballer's motto.
UIEnd& AddResults(Node& scene, FootballGameplayManager& match) {
    UIEnd& results = AddResultsScreen(scene, Data().football, ResultsFor::Fortress);
    results.footballMatch = match;
    results.shahidLabel->GetNode().SetActive(false);
    results.sayLines.sayLabel1->GetNode().Get<Label>().text = words::mottoStart;
    results.sayLines.sayLabel3->GetNode().Get<Label>().text = words::mottoEnd;
    results.bestScoreString = words::newBest;
    results.normalScoreString = words::mottoMiddle;
    match.footballEnd = results;
    return results;
}

}  // namespace

void AddFootballScreen(Node& scene, FootballGameplayManager& match, GraphicManager& graphics) {
    auto& screen = scene.AddChild("Football Screen").Add<FootballMatchHUD>();
    match.matchHUD = screen;

    Node& controls = AddControls(scene, match);
    Node& hud = AddHud(scene, screen, match);

    // The screen turns the widgets to the thumb's side itself, so this one only lists them.
    auto& sides = controls.Add<UISetLeftHand>();
    UIMissile& missile = AddMissileButton(scene, controls, sides, sprites::Coin());
    missile.football = match;
    missile.missilePrefabName = football_screen::missile;
    missile.targetCamera = graphics.cam;
    screen.missile = missile;

    match.matchOnlyHUD = {controls, hud};
    AddFootballBriefing(scene, match);
    AddEndPanel(AddResults(scene, match), screen, match);
}

void RegisterFootballScreenTemplates(PrefabsSO& prefabs) {
    prefabs.Add(
        football_screen::missile,
        [](Node& strike) {
            Service<Resources>().Load(missiles::strike)(strike);
            auto& missile = strike.Get<Missile>();
            missile.missilePrefabName = football_screen::missile;
            missile.useDefaultDamage = false;  // the match knocks down the players that the blast reaches
            missile.killTaskTypes.clear();
        },
        Pooling::On);
}
