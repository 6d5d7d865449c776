/*
 * Builds the overlay for scene changes on a canvas at the loading depth: backdrop, scenery and
 * logo, then the tip, the progress bar and the start button. A UILoading on the page runs it, and
 * the helpers fill in the parts that it works with. It therefore has to be added before they are
 * called.
 */
#include "content/screens/loading_overlay.h"

#include "content/screens/logo.h"
#include "content/texts/start_texts.h"
#include "content/ui/buttons.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "frontend/boot/ui_loading.h"

namespace {

// Shares of the screen, so that they suit short and tall ones alike.
constexpr Vec2 logoAnchor{0.5f, 0.77f};
constexpr Vec2 tipAnchor{0.5f, 0.37f};
/// From the bottom: over the skyline's dark dunes.
constexpr Vec2 foot{0, 170};

LoadingTextLoader& AddTip(Node& page) {
    Node& panel = AddPanel(page, "Tip Panel", At(tipAnchor, {}, {960, 370}));
    AddRibbon(panel, At(anchors::top, {0, -18}, {440, 150}), texts::start::tipTitle);
    auto& tips = panel.Add<LoadingTextLoader>();
    tips.loadingTexts.assign(texts::start::tips.begin(), texts::start::tips.end());
    // The text starts with the first tip, so the list of tips must not be empty.
    tips.text = AddText(panel, "Tip", Stretched(64, 56, 64, 86), tips.loadingTexts.front(),
                        lettering::body.Sized(46).Wrapped());
    return tips;
}

void AddProgress(Node& page, UILoading& loading) {
    Node& panel = AddElement(page, "Progress", At(anchors::bottom, foot, {840, 160}));
    // The caption and the percentage share the strip above the bar, which ends 72 units from the
    // foot, while the texts start at 76. In the panel's 840 units the percentage takes 10 to 210
    // and the caption 220 to 830, so they don't touch.
    AddText(panel, "Caption", Stretched(220, 76, 10, 0), texts::start::loading,
            lettering::body.Right().In(palette::quietText));
    loading.loadingText = AddText(panel, "Percent", Stretched(10, 76, 630, 0), "", lettering::number.Left());
    loading.loadingSlider = AddGauge(panel, "Bar", BottomBand(8, 64));
    loading.loadingSliderPanel = panel;
}

// The button stands on the same foot as the progress bar, so the two would overlap if shown
// together. UILoading gets both panels as separate fields for that reason. The pulse scales the
// panel and not the button within it.
void AddStartButton(Node& page, UILoading& loading) {
    Node& panel = AddElement(page, "Ready", At(anchors::bottom, foot, {620, 170}));
    Button& start =
        AddTextButton(panel, "Start", Stretched(), Tone::Green, texts::start::begin, {}, lettering::title.Sized(72));
    Bind(start, loading, &UILoading::ClickOnStart);
    TweenUniformScale(panel, motion::Pulse(1.05f));
    loading.loadingButtonPanel = panel;
}

}  // namespace

void AddLoadingOverlay(Node& scene) {
    Canvas& canvas = AddCanvas(scene, "Loading", depths::loading);
    Node& page = canvas.GetNode();
    AddBackdrop(page);
    AddTitleScenery(page);
    AddLogo(page, logoAnchor, /*scale=*/0.8f);

    auto& loading = page.Add<UILoading>();
    loading.loadingCanvas = canvas;
    loading.keepObject = page.AddChild("Kept").Add<UILoadingKeepObject>();
    loading.textLoader = AddTip(page);
    AddProgress(page, loading);
    AddStartButton(page, loading);
}
