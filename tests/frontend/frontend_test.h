/*
 * Wires a loading overlay by hand, with its visible parts on one canvas page and the tip loader
 * and keep-object on the node itself, and gives it a scene to load.
 */
#pragma once

#include "engine/storage/preferences.h"
#include "frontend/boot/ui_loading.h"
#include "support/world_test.h"

/// A world with a bare loading overlay, and an empty scene "Next" for it to load.
class FrontendTest : public WorldTest {
protected:
    FrontendTest() {
        world.scenes.Register("Next", [](Node&) {});
        RunFrames(1);
    }

    static void BuildOverlay(Node& node) {
        auto& loading = node.Add<UILoading>();
        loading.loadingCanvas = AddCanvas(node, "Canvas");
        Node& page = loading.loadingCanvas->GetNode();
        loading.keepObject = node.Add<UILoadingKeepObject>();
        loading.textLoader = node.Add<LoadingTextLoader>();
        loading.textLoader->text = AddLabel(page, "Tip", Stretched(), "");
        loading.textLoader->loadingTexts = {"one", "two", "three"};
        loading.loadingSliderPanel = AddElement(page, "Bar");
        loading.loadingSlider = loading.loadingSliderPanel->Add<Slider>();
        loading.loadingButtonPanel = AddElement(page, "Start");
        loading.loadingText = AddLabel(page, "Percent", Stretched(), "");
    }

    // Default member initializers run before the constructor body, so this overlay already exists
    // when the first frame is run there.
    UILoading& overlay = Spawn(BuildOverlay).Get<UILoading>();
};
