/*
 * Builds the settings window row by row and connects the sliders to the stored settings.
 * SettingList lays out card, icon, title and slider for a setting and returns its element, which
 * is then pointed at the stored value. Volume rows add a component for the mixer that shares this
 * value. Rows covered by the reset are also listed with UISettings, which the reset button calls.
 */
#include "content/screens/settings_window.h"

#include "content/data/game_data.h"
#include "content/texts/settings_texts.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "frontend/settings/setting_audio_mixer_element.h"
#include "frontend/settings/ui_setting_element.h"

namespace {

namespace words = texts::settings;

using StepNames = std::span<const char* const>;

constexpr float volumeHeight = 122;
constexpr float steppedHeight = 150;
constexpr float trackWidth = 400;
constexpr float tickInterval = 0.07f;  // seconds

/// Each under the place where the knob stands for it.
void AddStepNames(Node& slider, StepNames names) {
    Node& scale = AddElement(slider, "Steps", BottomBand(-30, 52, 24));
    for (std::size_t step = 0; step < names.size(); ++step) {
        // With three names the shares are 0, 0.5 and 1, and 1 - share puts the first at the right
        // end. At least two names are needed, since a single one would divide 0 by 0.
        const float share = static_cast<float>(step) / static_cast<float>(names.size() - 1);
        AddText(scale, "Step", At({1 - share, 0.5f}, {}, {124, 52}), names[step], lettering::caption);
    }
}

/// Whether the reset puts a setting back to its default. The age gate chose some for the player's age, and a reset
/// must not undo that choice.
enum class Reset { Covered, Left };

/// Lays the rows out from the top, and lists each with the window and with the reset.
class SettingList {
public:
    // The window is copied, while UISettings is added to its body and held by reference, so it
    // stays there when the list goes out of scope.
    explicit SettingList(const Window& window) : window(window), settings(window.body.Add<UISettings>()) {}

    UISettingElement& Add(std::string name, const Sprite& icon, const char* title, StepNames steps = {},
                          Reset reset = Reset::Covered) {
        Node& card = AddCard(window.body, std::move(name), rows.Next(steps.empty() ? volumeHeight : steppedHeight));
        AddIcon(card, "Icon", FromRight(20, {84, 84}, 3), icon);
        AddText(card, "Title", FromRight(116, {280, 80}, 3), title, lettering::body.Right());

        auto& element = window.AddRefreshed<UISettingElement>(card);
        // With step names the slider sits higher in its card, at 24 instead of 3, to clear the
        // names at the bottom.
        element.slider = AddSlider(card, "Slider", FromLeft(60, {trackWidth, 110}, steps.empty() ? 3 : 24));
        element.slider->ValueChanged.Subscribe(element, &UISettingElement::OnValueChange);
        element.changingSound = sounds::SliderTick();
        element.delayForSound = tickInterval;
        if (!steps.empty()) AddStepNames(element.slider->GetNode(), steps);
        if (reset == Reset::Covered) settings.settingElements.emplace_back(element);
        return element;
    }

    // Slider and mixer get the address of the same volume, so both work on one value, which must
    // outlive the window.
    void AddVolume(std::string name, const Sprite& icon, const char* title, FloatSO& volume, const MixerGroup& group) {
        UISettingElement& element = Add(std::move(name), icon, title);
        element.floatValue = &volume;
        auto& mixer = element.GetNode().Add<SettingAudioMixerElement>();
        mixer.volumeParameterName = group.volumeParameter;
        mixer.volumeSO = &volume;
        mixer.volumeToMixerCurve = VolumeCurve();
    }

    void AddReset(Node& parent, const Placement& placement) {
        Button& reset = AddTextButton(parent, "Reset", placement, Tone::Red, words::reset, icons::Restart());
        Bind(Sounding(reset), settings, &UISettings::ResetSettingElements);
    }

private:
    Window window;
    UISettings& settings;
    Rows rows;
};

}  // namespace

Window AddSettingsWindow(Node& parent, std::function<void()> openCredits) {
    const Window window = AddWindow(parent, "Settings Window", words::title, Window::tallestBody);
    PlayerSettings& stored = Data().settings;

    SettingList list(window);
    // The order of these calls is the order on screen. Two rows of 122 and four of 150 take 844
    // units before gaps, which is what a further row has to fit in with.
    list.AddVolume("Music", icons::Music(), words::music, stored.musicVolume, mixers::music);
    list.AddVolume("Effects", icons::Sound(), words::effects, stored.effectsVolume, mixers::effects);
    list.Add("Vibration", icons::Vibration(), words::vibration, words::vibrationSteps).boolValue = &stored.vibration;
    list.Add("Graphics", icons::Graphics(), words::graphics, words::graphicsSteps).intValue = &stored.graphics;
    list.Add("Violence", icons::Drop(), words::violence, words::violenceSteps, Reset::Left).intValue =
        &stored.violentEffect;
    list.Add("Symbols", icons::Warning(), words::symbols, words::symbolSteps, Reset::Left).intValue = &stored.symbols;

    Node& footer = AddElement(window.body, "Footer", BottomBand(8, 120, 40));
    // Without credits the reset button stands alone, 200 units in from either side; with them it
    // shares the footer in two columns.
    list.AddReset(footer, openCredits ? Column(0, 2, 30) : Stretched(200, 0, 200, 0));
    // The callback is moved into the subscription below, so both tests of it have to come before
    // that.
    if (openCredits) {
        Sounding(AddTextButton(footer, "Credits", Column(1, 2, 30), Tone::Blue, words::credits, icons::Info()))
            .Clicked.Subscribe(std::move(openCredits));
    }
    return window;
}
