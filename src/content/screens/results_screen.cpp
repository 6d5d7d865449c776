/*
 * Builds the screen that closes a round and connects it to UIEnd and UIEndScore. AddResultsCanvas
 * makes a disabled canvas with the night backdrop, then FurnishResultsScreen fills its node with
 * panel, person, tally, motto, report and buttons. The helpers write rects, texts, tweens and
 * pointers to stored values into those two components; several texts start empty. The stage
 * decides the emblem, the second line, the record and the report frame. The restart button gets
 * its final words when the entrance begins.
 */
#include "content/screens/results_screen.h"

#include "content/data/game_data.h"
#include "content/screens/motto.h"
#include "content/texts/round_texts.h"
#include "content/ui/buttons.h"
#include "content/ui/coins.h"
#include "content/ui/entrance.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "modes/round/fortress_bindings.h"
#include "modes/round/ui_end.h"
#include "modes/round/ui_end_score.h"

namespace {

// The three blocks touch on the shortest screen, and drift apart on a taller one.
const Placement panelPlace = At({0.5f, 0.6f}, {0, -24}, {960, 780});
const Placement reportPlace = At({0.5f, 0.38f}, {0, -192}, {980, 170});
const Placement buttonsPlace = At({0.5f, 0.22f}, {0, -186}, {960, 170});

// When each part of the screen comes in, in seconds.
constexpr float nameDelay = 0.15f;
// Handed to the motto, this starts its phrases at 0.4, 0.65 and 0.9 seconds, so the exit button at
// 0.7 and the restart button at 0.8 come in before the last phrase.
constexpr float mottoDelay = 0.4f;
constexpr float buttonsDelay = 0.7f;
constexpr float reportDelay = 1.1f;

void AddNightfall(Node& screen) {
    Image& backdrop = AddBackdrop(screen);
    backdrop.color = Rgb(0x141a4a, 0.9f);
    AddImage(backdrop.GetNode(), "Dusk", Stretched(), sprites::Shade(), palette::ink);
}

// The keffiyeh and the disc are siblings, so the emblem stays upright while the keffiyeh turns.
// The turn runs from 0 to 360 degrees in 30 seconds; both ends look alike, so the loop shows no
// jump.
void AddMedallion(Node& panel, UIEnd& results, const Sprite& emblem) {
    constexpr float secondsPerTurn = 30;
    Node& medallion = AddElement(panel, "Medallion", At(anchors::top, {0, 56}, {240, 240}));
    AddSunburst(medallion, Stretched(-110));
    results.KeffiyehT = AddImage(medallion, "Keffiyeh", Stretched(), sprites::Keffiyeh()).GetRect();
    results.KeffiyehLoopTS = {Vec3{}, Vec3{0, 0, 360}, motion::Loop(secondsPerTurn)};
    Node& disc = AddImage(medallion, "Disc", Centered({116, 116}), sprites::GoldDisc()).GetNode();
    AddIcon(disc, "Emblem", Stretched(14, 18, 14, 10), emblem);
}

/// The line under the name gives the years, or a second name.
void AddPerson(Node& panel, UIEnd& results, const char* introduction, const char* secondLine) {
    results.personGenerator = &Data().personGenerator;
    results.shahidLabel = AddText(panel, "Introduction", TopBand(92, 56), introduction, lettering::caption.Sized(38));
    results.shahidLabelAlphaTS = motion::FadeIn(0);
    results.nameText = AddRibbon(panel, TopBand(148, 150, -30), "");
    results.nameTextAlphaTS = motion::FadeIn(nameDelay);
    // The argument secondLine is the name of the node, not its text, which starts empty. The line
    // fades in at 0.3 seconds, after the introduction at 0 and the name at 0.15.
    results.dateText = AddText(panel, secondLine, TopBand(276, 56), "", lettering::body.In(palette::quietText));
    results.dateTextAlphaTS = motion::FadeIn(2 * nameDelay);
}

void AddBestScore(Node& panel, UIEndScore& tally, const IntSO& best) {
    Node& row = AddCard(panel, "Best", BottomBand(52, 104, 220));
    AddIcon(row, "Crown", FromRight(20, {80, 80}, 4), icons::Crown());
    AddText(row, "Caption", FromRight(108, {130, 70}, 4), texts::results::best, lettering::body.Right());
    tally.bestScoreEntity = &best;
    tally.bestScoreText = AddText(row, "Best Score", FromLeft(24, {250, 80}, 4), "", lettering::number);
    tally.bestScoreT = tally.bestScoreText->GetRect();
    tally.bestScoreScaleUpTS = {1.0f, 1.7f, {0.22f, Ease::OutBack}};
    tally.bestScoreScaleDownTS = {
        std::nullopt, 1.15f, {.duration = 0.3f, .ease = Ease::InOutQuad, .startDelay = 0.15f}};
    tally.bestScoreColorTS = {palette::text, palette::gainText, {0.3f}};
}

// The score keeps 180 units clear on both sides although the coin pile stands on the right, which
// keeps the number centered. The coin counter goes on the screen, outside the panel.
UIEndScore& AddTally(Node& screen, Node& panel) {
    Node& well = AddWell(panel, "Tally", TopBand(344, 160, 110));
    AddIcon(well, "Coin Pile", FromRight(14, {170, 170}, 8), sprites::CoinPile());
    auto& tally = well.Add<UIEndScore>();
    tally.scoreText =
        AddText(well, "Final Score", Stretched(180, 0, 180, 0), "", lettering::number.Sized(112).In(palette::gold));
    tally.scoreTextT = tally.scoreText->GetRect();
    tally.scoreCountAudioSource = sounds::AddSource(well, sounds::ScoreTick());
    tally.scoreCountDelay = 0.07f;
    tally.coin = &Data().coins;
    tally.coinIcon = sprites::Coin();
    tally.coinText = AddCoinCounter(screen);
    return tally;
}

/// A small sign over the exit, that something waits in the menu.
Label& AddReminder(Node& exit, const char* name, float x, const Sprite& icon) {
    Node& sign = AddIcon(exit, name, At(anchors::top, {x, 24}, {80, 80}), icon).GetNode();
    TweenUniformScale(sign, motion::Pulse());
    Label& count = AddBadge(sign);
    // AddBadge returns the count's label, so its parent is moved to shift the badge together with
    // its number.
    RectOf(*count.GetNode().Parent()).SetAnchoredPosition({-20, -42});
    return count;
}

// The names given to AddReminder are looked up again with GetChild, so both strings have to match.
// Tracks and tasks are stored as addresses, so they must live as long as the screen.
void AddReminders(Node& exit, UIEnd& results, ModeData& mode) {
    results.upgradeAvailableText = AddReminder(exit, "Upgrades Ready", 56, icons::Upgrade());
    results.upgradeAvailableGO = exit.GetChild("Upgrades Ready");
    for (StoredTrack* track : mode.Tracks()) results.upgradeEntities.push_back(track);
    results.taskDoneText = AddReminder(exit, "Tasks Ready", -86, icons::Tasks());
    results.taskDoneGO = exit.GetChild("Tasks Ready");
    results.dailyTaskEntity = &mode.tasks;
}

/// Where the restart button leads to the menu, it does not promise another round.
void NameRestartButton(Node& restart, const UIEnd& results) {
    // A daily mission leads to the menu, and so does the first game of a current fortress round.
    // With no round current, the second test is false and does not touch the null pointer.
    const bool toMenu = results.isDailyMission || (IFortressRound::Current && IFortressRound::Current->IsFirstGame());
    restart.GetChild("Text").Get<Label>().text = toMenu ? texts::results::onward : texts::results::again;
    restart.GetChild("Icon").Get<Image>().sprite = toMenu ? icons::Play() : icons::Restart();
}

/// A dark card behind the report, which is hidden when there is nothing to report.
void AddReportFrame(Node& screen, UIEnd& results) {
    results.killFrame = AddCard(screen, "Report Frame", reportPlace);
    results.killFrame->Add<CanvasGroup>();
    results.killFrame->SetActive(false);
}

void AddButtons(Node& screen, UIEnd& results, ModeData& mode) {
    Node& row = AddElement(screen, "Buttons", buttonsPlace);
    // Of the row's 960 units the buttons take 560 and 346, with 14 at the right edge, which leaves
    // 40 between them.
    Button& restart = AddTextButton(row, "Restart", FromRight(14, {560, 170}), Tone::Green, texts::results::again,
                                    icons::Restart(), lettering::title.Sized(70));
    Bind(Sounding(restart), results, &UIEnd::ClickOnRestart);
    results.continueLabel = restart.GetRect();
    results.continueLabelScaleTS = motion::PopIn(buttonsDelay + 0.1f);
    results.continueLabelScaleLoopTS = motion::Pulse(1.05f);

    Button& exit =
        AddTextButton(row, "Exit", FromLeft(0, {346, 150}, -10), Tone::Blue, texts::results::exit, icons::Home());
    Bind(Sounding(exit), results, &UIEnd::ClickOnExit);
    results.exitLabel = exit.GetRect();
    results.exitLabelScaleTS = motion::PopIn(buttonsDelay);
    AddReminders(exit.GetNode(), results, mode);
}

}  // namespace

UIEnd& AddResultsScreen(Node& scene, ModeData& mode, ResultsFor stage) {
    auto& results = AddResultsCanvas(scene).GetNode().Add<UIEnd>();
    FurnishResultsScreen(results, mode, stage);
    return results;
}

Canvas& AddResultsCanvas(Node& scene) {
    Canvas& canvas = AddCanvas(scene, "Results", depths::screen);
    canvas.SetEnabled(false);
    AddNightfall(canvas.GetNode());
    return canvas;
}

void FurnishResultsScreen(UIEnd& results, ModeData& mode, ResultsFor stage) {
    const bool bottles = stage == ResultsFor::Bottles;
    const bool tank = stage == ResultsFor::Tank;
    Node& screen = results.GetNode();
    Canvas& canvas = screen.Get<Canvas>();
    results.canvas = canvas;
    results.gameLevelSettings = &Data().levelSettings;
    results.isDailyMission = bottles;

    Node& panel = AddPanel(screen, "Panel", panelPlace);
    AddMedallion(panel, results, bottles ? icons::Bottle() : tank ? icons::ModeTank() : icons::Hero());
    AddPerson(panel, results, bottles ? texts::results::trainee : texts::results::inMemoryOf,
              tank ? "Second Name" : "Years");
    results.dateText->GetNode().SetActive(!bottles);  // nobody dies on the range

    // AddTally has to come before AddBestScore, which writes into the component it returns.
    results.tally = AddTally(screen, panel);
    AddBestScore(panel, *results.tally, bottles ? Data().dailyMissionRecords.score : mode.BestScore());
    // The middle phrase is left empty here, and its label is kept in secondSayText so that the
    // words can be set later.
    results.sayLines =
        AddMotto(panel, TopBand(522, 96, 30), {texts::results::mottoStart, "", texts::results::mottoEnd}, mottoDelay);
    results.secondSayText = results.sayLines.sayLabel2->GetNode().Get<Label>();

    if (tank) AddReportFrame(screen, results);
    // AddReportFrame sets killFrame, so it has to run first. Inside the frame the report is
    // stretched with margins; without one it stands on the screen at the place the frame would
    // take.
    Node& reportParent = results.killFrame ? *results.killFrame : screen;
    results.killText = AddText(reportParent, "Report", tank ? Stretched(36, 14, 36, 14) : reportPlace, "",
                               lettering::body.Sized(42).Wrapped().Outlined());
    results.killTextAlphaTS = motion::FadeIn(reportDelay);
    results.killTextSound = sounds::Report();

    AddButtons(screen, results, mode);
    // The button is named when the entrance begins and not while building, so that the round
    // current at that moment decides.
    AddEntrance(canvas, panel).Begun.Subscribe(results, [&results] {
        NameRestartButton(results.continueLabel->GetNode(), results);
    });
}
