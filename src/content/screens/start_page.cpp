#include "content/screens/start_page.h"

#include "content/data/game_data.h"
#include "content/scenes/scenes.h"
#include "content/screens/logo.h"
#include "content/texts/start_texts.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "content/ui/windows.h"
#include "engine/scene/world.h"
#include "frontend/boot/ui_age.h"

namespace {

struct AgeChoice {
    const char* name;
    const char* text;
    void (UIAge::*handler)();
};

constexpr AgeChoice ageChoices[2][2] = {
    {{"Age Under 7", texts::start::under7, &UIAge::ClickOnUnder7},
     {"Age 7 To 12", texts::start::from7To12, &UIAge::ClickOn7to12}},
    {{"Age 12 To 18", texts::start::from12To18, &UIAge::ClickOn12to18},
     {"Age Above 18", texts::start::above18, &UIAge::ClickOnAbove18}},
};

constexpr float gateHeight = 0.23f;  // of the screen's, for its middle
constexpr float gateBody = 410;
constexpr float logoHeight = 760;  // at a scale of 1
constexpr float logoHeightShare = 0.72f;
constexpr float logoClearance = 36;  // between its motto and the gate's ribbon
constexpr float logoTopMargin = 10;

/// The gate stands low and dims nothing, so that the logo stays in view.
void KeepClearOfLogo(UIWindowPopUp& popup) {
    popup.window->SetAnchor({0.5f, gateHeight});
    popup.windowMoveInTS = motion::SlideIn();
    popup.windowMoveOutTS = motion::SlideOut();
    popup.bgAlphaInTS.to = 0;
}

Window AddAgeGate(Node& scene, StartPageManager& startPage) {
    const Window window = AddWindow(scene, "Age Gate", texts::start::ageTitle, gateBody);
    KeepClearOfLogo(window.popup);

    auto& age = window.body.Add<UIAge>();
    age.violentEffect = &Data().settings.violentEffect;
    age.symbolSetting = &Data().settings.symbols;
    age.startPageManager = startPage;
    age.ageSelectionPopUp = window.popup;

    Rows rows(/*gap=*/26);
    AddText(window.body, "Reason", rows.Next(60), texts::start::ageReason, lettering::caption.Sized(36));
    for (const auto& pair : ageChoices) {
        Node& row = AddElement(window.body, "Row", rows.Next(140));
        for (int column = 0; const AgeChoice& choice : pair) {
            Button& button = AddTextButton(row, choice.name, Column(column++, 2, 26), Tone::Blue, choice.text);
            Bind(Sounding(button), age, choice.handler);
        }
    }
    return window;
}

/// Where the logo stands above the gate, and how large: on a short screen it rises and shrinks a little to keep
/// clear of the gate's ribbon. Screen units, and a scale.
std::pair<float, float> PlaceLogo(const Window& gate, float screenHeight) {
    const UIRect& panel = *gate.popup.window;
    const UIRect& ribbon = RectOf(panel.GetNode().GetChild("Ribbon"));
    const float rest = gate.popup.windowMoveInTS.to.y;  // where it has slid to when shown
    const float ribbonTop = screenHeight * gateHeight + rest + panel.SizeDelta().y / 2 + ribbon.AnchoredPosition().y +
                            ribbon.SizeDelta().y / 2;
    const float room = screenHeight - logoTopMargin - ribbonTop - logoClearance;
    const float scale = std::min(1.0f, room / logoHeight);
    const float middle =
        std::min(screenHeight * logoHeightShare, screenHeight - logoTopMargin - logoHeight * scale / 2);
    return {middle, scale};
}

}  // namespace

void AddStartPage(Node& scene) {
    Node& page = AddCanvas(scene, "Start Page", depths::page).GetNode();
    AddTitleScenery(page);

    auto& startPage = page.Add<StartPageManager>();
    startPage.nextSceneName = scenes::mainMenu;
    const Window gate = AddAgeGate(scene, startPage);
    const auto [middle, scale] = PlaceLogo(gate, ScreenSize().y);
    startPage.loadingImage = AddLogo(page, {0.5f, middle / ScreenSize().y}, scale);
    startPage.loadingImageScaleTS = motion::Pulse();
    startPage.ageSelectionPopUp = gate.popup;
}
