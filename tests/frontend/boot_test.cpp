/*
 * Checks the way from start to menu: the loading overlay with its tips, the age gate, the pop-up
 * windows and the menu music. The tests drive the overlay of the fixture, whose loads take a
 * minimum time, and watch what is shown, kept or destroyed as time passes. Handles are used for
 * nodes that may die, since they turn false when their object is gone.
 */
#include "engine/audio/audio.h"
#include "frontend/boot/ui_age.h"
#include "frontend/frontend_test.h"
#include "frontend/windows/main_menu_sound_manager.h"

using testing::ElementsAre;

namespace {

// Stands in for an item of a pop-up and counts how often the window refreshes it.
class RefreshCounter : public Component, public IInitializable {
public:
    int refreshes = 0;

    void Initialize() override { ++refreshes; }
};

UIWindowPopUp& AddPopUp(Node& node) {
    auto& popUp = node.Add<UIWindowPopUp>();
    popUp.canvas = AddCanvas(node, "Canvas");
    popUp.bg = AddImage(popUp.canvas->GetNode(), "Backdrop", Stretched(), {});
    popUp.window = RectOf(AddElement(popUp.canvas->GetNode(), "Window", Centered({100, 100})));
    // An open window has a full backdrop, and a closing one slides 2000 units down. The reopening
    // test relies on that distance to see that the window has come back.
    popUp.bgAlphaInTS.to = 1;
    popUp.windowMoveOutTS.to = {0, -2000};
    return popUp;
}

TEST_F(FrontendTest, TheOverlayStaysForItsMinimumEvenInAFrozenGameThenWaitsForStart) {
    const Handle<Node> kept = world.CreateNode("Music");
    overlay.keepObject->AddKeepObject(kept);
    world.time.scale = 0;
    overlay.LoadScene("Next", 2, /*showEndButton=*/true, /*showNewText=*/true);
    // This tap comes before the start button is offered and must not be remembered, or the overlay
    // would close by itself after its minimum.
    overlay.ClickOnStart();

    RunFor(1);
    EXPECT_EQ(world.scenes.ActiveName(), "Next");
    // One of the two minimum seconds has passed, hence 50%, although the scene is already active
    // and game time stands still.
    EXPECT_EQ(overlay.loadingText->text, "50%");
    EXPECT_FALSE(overlay.loadingButtonPanel->IsActive());

    RunFor(1.1);
    // The overlay is still busy, so this call must change nothing. Had it been taken, the button
    // would not be offered and the next tip would replace "one".
    overlay.LoadScene("Next", 0, /*showEndButton=*/false, /*showNewText=*/true);
    RunFor(1);
    EXPECT_TRUE(overlay.loadingButtonPanel->IsActive() && kept);
    EXPECT_EQ(overlay.textLoader->text->text, "one");

    overlay.ClickOnStart();
    RunFrames(1);
    EXPECT_FALSE(overlay.loadingCanvas->IsEnabled() || kept);
}

TEST_F(FrontendTest, TheOverlayIsFreeAgainAfterAnUnknownSceneAndHasNoTwin) {
    overlay.LoadScene("Nowhere", 1, /*showEndButton=*/true, /*showNewText=*/false);
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not start loading scene 'Nowhere'."));
    EXPECT_FALSE(overlay.IsBusy() || overlay.loadingCanvas->IsEnabled());

    const Handle<Node> twin = Spawn(BuildOverlay);
    RunFrames(1);
    EXPECT_FALSE(twin);
    EXPECT_EQ(UILoading::Instance, &overlay);
}

TEST_F(FrontendTest, TipsRunInOrderFromAnyStoredIndexAndThenStayAtTheEnd) {
    LoadingTextLoader& tips = *overlay.textLoader;
    // An index below zero starts at the first tip, and one past the end is brought back to 3 by
    // the next call.
    Prefs().SetInt(LoadingTextLoader::NextTextIndexKey, -2);
    for (const char* tip : {"one", "two", "three"}) {
        tips.ShowNewText();
        EXPECT_EQ(tips.text->text, tip);
    }
    Prefs().SetInt(LoadingTextLoader::NextTextIndexKey, 5);
    tips.ShowNewText();
    EXPECT_EQ(Prefs().GetInt(LoadingTextLoader::NextTextIndexKey), 3);
}

TEST_F(FrontendTest, TwoTapsOnTheClosingAgeGateLoadTheNextSceneOnce) {
    IntSO violence{"Violence"};
    IntSO symbols{"Symbols"};
    auto& age = SpawnWith<UIAge>([&](UIAge& gate) {
        gate.violentEffect = &violence;
        gate.symbolSetting = &symbols;
        gate.ageSelectionPopUp = AddPopUp(gate.GetNode());
        gate.startPageManager = gate.GetNode().Add<StartPageManager>();
        gate.startPageManager->ageSelectionPopUp = gate.ageSelectionPopUp;
        gate.startPageManager->nextSceneName = "Next";
    });
    const auto loads = CountRaises(world.scenes.Loaded);
    RunFor(1);
    age.ClickOn7to12();
    RunFrames(1);
    age.ClickOn7to12();
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_THAT((std::array{violence.Value(), symbols.Value(), Prefs().GetInt("AgeGroup")}), ElementsAre(1, 2, 12));

    RunFor(1.8);
    EXPECT_EQ(*loads, 0);
    RunFor(3);
    EXPECT_EQ(*loads, 1);

    // A second load, held for ever by the page that has gone, would block this one.
    overlay.LoadScene("Next", 0, /*showEndButton=*/false, /*showNewText=*/false);
    RunFor(1);
    EXPECT_EQ(*loads, 2);
}

TEST_F(FrontendTest, APopUpRefreshesItsItemsOnlyWhileItShowsAndCanBeReopenedAsItCloses) {
    IntSO coins{"Coins"};
    Node& node = Spawn([&](Node& root) {
        UIWindowPopUp& popUp = AddPopUp(root);
        popUp.coin = &coins;
        Node& row = root.AddChild("Row");
        row.Add<RefreshCounter>();
        // The null entry is skipped without a word, the image draws a warning, and the plain
        // component leads to the RefreshCounter on the same node.
        popUp.initializeItems = {nullptr, popUp.bg, row.Add<Component>()};
    });
    auto& popUp = node.Get<UIWindowPopUp>();
    const int& refreshes = node.FindInChildren<RefreshCounter>()->refreshes;
    world.time.scale = 0;

    coins.Add(5);
    popUp.Show(true);
    popUp.Show(true);
    EXPECT_THAT(log.warnings, ElementsAre("'Backdrop' has no component that implements IInitializable."));
    coins.Add(5);
    // Two calls to Show and two coin changes add up to two refreshes: one for the opening and one
    // for the change while open.
    EXPECT_EQ(refreshes, 2);

    popUp.Show(false);
    RunFor(0.1);
    EXPECT_FALSE(popUp.bg->blocksTouches);
    // The window is reopened 0.1 seconds into its closing. The end of that closing must not switch
    // the canvas off afterwards.
    popUp.Show(true);
    RunFor(1);
    EXPECT_TRUE(popUp.canvas->IsEnabled());
    EXPECT_EQ(popUp.window->AnchoredPosition(), Vec2{});

    popUp.Show(false);
    RunFor(1);
    EXPECT_FALSE(popUp.canvas->IsEnabled());
}

TEST_F(FrontendTest, ThePlaylistSkipsEmptyEntriesAndItsTrackLoopsBehindTheOverlay) {
    // The manager holds pointers to the clips, and the world outlives the locals of a test, so the
    // clips are static. Each lasts one second: 100 samples at a rate of 100.
    static const AudioClip first("first", 100, std::vector<std::int16_t>(100));
    static const AudioClip second("second", 100, std::vector<std::int16_t>(100));
    NameRecord& played = Service<Audio>().played;
    played.Start();
    auto& sounds = SpawnWith<MainMenuSoundManager>([&](MainMenuSoundManager& manager) {
        manager.musicAS = manager.GetNode().AddChild("Music").Add<AudioSource>();
        manager.musics = {&first, nullptr, &second};
    });
    RunFor(2.5);
    EXPECT_THAT(played.Take(),
                testing::AnyOf(ElementsAre("first", "second", "first"), ElementsAre("second", "first", "second")));

    const Handle<AudioSource> music = sounds.musicAS;
    sounds.KeepMusicDuringLoading();
    overlay.LoadScene("Next", 3, /*showEndButton=*/false, /*showNewText=*/false);
    RunFor(2.9);
    // The track is one second long, so it can only be heard after 2.9 seconds because it loops. It
    // goes when the overlay's three seconds are over.
    EXPECT_TRUE(music->IsPlaying());
    RunFor(0.3);
    EXPECT_FALSE(music);
}

}  // namespace
