/*
 * Builds the pause menu from shared widgets and wires them to one UIGamePauseMenu, which stands on
 * the menu's canvas. The component receives the canvas, backdrop, panel rect, tweens and settings
 * popup as fields, and the buttons call its click methods. A press on the corner button goes to
 * ClickOnOpen, the three choices go to their own handlers, and closing the settings also reports
 * to the menu.
 */
#include "content/screens/pause_menu.h"

#include "content/screens/settings_window.h"
#include "content/texts/round_texts.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "foundation/graphics/graphic_manager.h"
#include "frontend/windows/back_button.h"
#include "modes/round/ui_game_pause_menu.h"

namespace {

// Heights and gaps add up to 130 + 176 + 36 + 140 + 36 + 140 = 658 of the panel's 750, so a fourth
// choice needs a taller panel.
void AddChoices(Node& panel, UIGamePauseMenu& menu, const PauseWords& words, bool answersBackKey) {
    constexpr float margin = 80;
    Rows rows(/*gap=*/36, /*top=*/130);
    Button& resume = AddTextButton(panel, "Resume", rows.Next(176, margin), Tone::Green, words.resume, icons::Play(),
                                   lettering::title.Sized(70));
    Bind(Sounding(resume), menu, &UIGamePauseMenu::ClickOnContinue);
    if (answersBackKey) resume.GetNode().Add<BackButton>();

    const Lettering look = lettering::title.Sized(54);
    Button& settings =
        AddTextButton(panel, "Settings", rows.Next(140, margin), Tone::Blue, words.settings, icons::Settings(), look);
    Bind(Sounding(settings), menu, &UIGamePauseMenu::ClickOnSettings);

    Button& exit = AddTextButton(panel, "Exit", rows.Next(140, margin), Tone::Red, words.exit, icons::Home(), look);
    Bind(Sounding(exit), menu, &UIGamePauseMenu::ClickOnExit);
}

}  // namespace

PauseWords RoundPauseWords() {
    return {texts::pause::title, texts::pause::resume, texts::pause::settings, texts::pause::exit};
}

UIGamePauseMenu& AddPauseMenu(Node& scene, Node& controls, GraphicManager& graphics, const PauseWords& words,
                              bool answersBackKey) {
    // Above the round's other screens, so that it can be closed whichever of them a second finger has brought up.
    Canvas& canvas = AddCanvas(scene, "Pause Menu", depths::screen + 1);
    auto& menu = canvas.GetNode().Add<UIGamePauseMenu>();
    menu.canvas = canvas;
    menu.bg = AddBackdrop(canvas.GetNode());
    menu.bgAlphaInTS = {std::nullopt, palette::backdrop.a, motion::Fade()};
    menu.bgAlphaOutTS = {std::nullopt, 0, motion::Fade()};

    Node& panel = AddPanel(canvas.GetNode(), "Panel", Centered({760, 750}), words.title);
    menu.windowT = RectOf(panel);
    menu.windowMoveInTS = motion::SlideIn();
    menu.windowMoveOutTS = motion::SlideOut();
    AddChoices(panel, menu, words, answersBackKey);

    // The settings window hangs on the scene, not on the panel, so the panel's slide does not
    // carry it. Its close button is bound to the menu, so the menu learns when the player leaves
    // the settings.
    const Window settings = AddSettingsWindow(scene);
    Bind(AddSilentCloseButton(settings), menu, &UIGamePauseMenu::ClickOnCloseSettings);
    menu.settingWindow = settings.popup;
    menu.graphicManager = graphics;

    Button& open =
        AddIconButton(controls, "Pause", At(anchors::topLeft, {108, -104}, {144, 144}), Tone::Blue, icons::Pause());
    Bind(Sounding(open), menu, &UIGamePauseMenu::ClickOnOpen);
    if (answersBackKey) open.GetNode().Add<BackButton>();
    return menu;
}
