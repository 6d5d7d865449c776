/*
 * Builds the tank's pause window and its out-of-ammo offer in a test scene, then works them with
 * touches, keys and a scripted ad network. Each test follows the match state, the time scale, the
 * shells and the coins, which the two screens change together. A purchase takes the coins at once
 * but gives the shells only after the coins have flown, and an ad's reward may come after the ad
 * has closed. Many tests therefore act inside those gaps and check that nothing is paid, given or
 * resumed twice.
 */
#include "content/data/game_data.h"
#include "content/tank/tank_pause_screens.h"
#include "content/ui/coins.h"
#include "content/ui/windows.h"
#include "engine/ui/canvas.h"
#include "foundation/ads/ad_manager.h"
#include "foundation/graphics/graphic_manager.h"
#include "frontend/windows/ui_window_pop_up.h"
#include "modes/round/ui_control.h"
#include "modes/round/ui_game_pause_menu.h"
#include "modes/round/ui_no_bullet_end.h"
#include "modes/tank/tank_test.h"
#include "support/scripted_ad_network.h"

namespace Tulvarin::TankMode::Testing {
namespace {

/// The tank's own pause window and offer, driven by taps and keys as a player would.
class TankPauseScreensTest : public TankTest {
protected:
    TankPauseScreensTest() {
        RegisterRewardTemplates(Data().prefabs);
        Data().prefabs.Initialize();
        Data().coins.SetValue(2500);
        // An empty scene is enough for "Exit" to have somewhere to go.
        world.scenes.Register("Main Menu", [](Node&) {});
        Spawn([&](Node& scene) {
            AddRewardLayer(scene);
            AddButtonSounds(scene);
            auto& graphics = scene.AddChild("Graphics").Add<GraphicManager>();
            graphics.graphicSO = &Data().settings.graphics;
            Canvas& controls = AddCanvas(scene, "Controls");
            controls.GetNode().Add<UIControl>().canvas = controls;
            const TankPauseScreens screens = AddTankPauseScreens(scene, controls.GetNode(), *manager, graphics);
            pause = screens.pause;
            offer = screens.offer;
        });
    }

    void TapOn(const Node& node) {
        const Vec2 middle = RectOf(node).ScreenRect().Center();
        Touch(PointerEvent::Kind::Down, middle);
        Touch(PointerEvent::Kind::Up, middle);
    }
    /// A button of the pause window or the offer, first: the settings window has a "Close" too.
    void TapOn(const char* name) {
        // The name must exist in one of the three places, as the last result is used without a
        // check. "Pause" and "Settings" may be anywhere in the scene, while "Close" has to reach
        // the offer before the wider search.
        const Node* button = pause->GetNode().FindChild(name);
        if (!button) button = offer->GetNode().FindChild(name);
        if (!button) button = world.SceneRoot().FindChild(name);
        TapOn(*button);
    }

    // Press and release get a frame each, so two calls in a row count as two presses.
    void Press(::Key key) {
        Service<Input>().Push(key, true);
        RunFrames(1);
        Service<Input>().Push(key, false);
        RunFrames(1);
    }

    void Swipe() {
        Touch(PointerEvent::Kind::Down, {300, 900});
        Touch(PointerEvent::Kind::Move, {800, 900});
        Touch(PointerEvent::Kind::Up, {800, 900});
    }

    TankGameState State() const { return manager->State(); }
    UIWindowPopUp& Settings() const { return *pause->settingWindow; }

    /// Plays with a load of `maxShells` until the cannon has fired the last of them, and then once more, which
    /// opens the offer over a frozen road.
    void RunDry(int maxShells) {
        Play();
        Weapons().Initialize(*manager, maxShells, 0.1f, 0.5f);
        EmptyTheCannon();
    }

    // Must return void, because the ASSERT macros leave by a plain return. A failure ends only
    // this helper, and the calling test runs on.
    void EmptyTheCannon() {
        while (Weapons().Shells() > 0) {
            ASSERT_TRUE(Weapons().TryFireShell());
            // Each shot has to be accepted, so this wait must be long enough for the cannon to
            // fire again.
            RunFor(0.2);
        }
        Weapons().TryFireShell();
        ASSERT_EQ(State(), TankGameState::NoAmmo);
        // Gives the offer time to come in before a test taps its buttons.
        RunFor(1);
    }

    void ReadyAnAd() {
        // The first call creates the manager and answers its start, which needs a frame to be
        // asked for. Later calls find the manager there and only answer the newest request for an
        // ad.
        if (!AdManager::Instance) {
            SpawnWith<AdManager>([](AdManager& ads) { ads.appKey = ads.rewardedZoneId = "set"; });
            RunFrames(1);
            network.starts.back().succeed("Scripted");
        }
        network.rewardedRequests.back().succeed("rewarded");
    }

    /// Gives the callback by which its reward may still come.
    std::function<void()> WatchAnAdToItsClose() {
        ReadyAnAd();
        TapOn("Watch Ad");
        // The ad closes before any reward is given, so each test chooses when the reward comes, or
        // whether it does. The callback is returned as a copy and does not depend on the list of
        // shows.
        network.shows.back().closed();
        return network.shows.back().rewarded;
    }

    // Member initialisers run before the constructor's body, so the network is provided before the
    // screens are built.
    ScriptedAdNetwork& network = world.Provide<AdNetwork, ScriptedAdNetwork>();
    Handle<UIGamePauseMenu> pause;
    Handle<UINoBulletEnd> offer;
};

TEST_F(TankPauseScreensTest, ItsButtonAndEscapeGoThroughTheMatchAndEachPressTogglesOnce) {
    Play();
    const int shells = Weapons().Shells();
    TapOn("Pause");
    EXPECT_EQ(State(), TankGameState::Paused);
    EXPECT_EQ(Time().scale, 0);
    EXPECT_EQ(Weapons().Shells(), shells);  // the tap went to the button, not to the cannon

    Press(Key::Escape);
    EXPECT_EQ(State(), TankGameState::Playing);
    Press(Key::Escape);  // while the window still slides out
    EXPECT_EQ(State(), TankGameState::Paused);
    // Long enough for the interrupted slide out to have ended, so it would show here if it still
    // hid or moved the reopened window.
    RunFor(1);
    EXPECT_TRUE(pause->canvas->IsEnabled());
    EXPECT_EQ(pause->windowT->AnchoredPosition(), pause->windowMoveInTS.to);

    TapOn("Resume");
    EXPECT_EQ(State(), TankGameState::Playing);
    EXPECT_EQ(Time().scale, 1);
    RunFor(1);
    EXPECT_FALSE(pause->canvas->IsEnabled());
}

TEST_F(TankPauseScreensTest, EscapeResumesFromTheSettingsAndLeavesNoWindowOverTheMovingRoad) {
    Play();
    TapOn("Pause");
    RunFor(1);
    TapOn("Settings");
    RunFor(1);
    ASSERT_TRUE(Settings().canvas->IsEnabled());

    // One press has to close both the settings and the pause window beneath them.
    Press(Key::Escape);
    RunFor(1);
    EXPECT_EQ(State(), TankGameState::Playing);
    EXPECT_EQ(Time().scale, 1);
    EXPECT_FALSE(Settings().canvas->IsEnabled());
    EXPECT_FALSE(pause->canvas->IsEnabled());
}

TEST_F(TankPauseScreensTest, SwipesAndTapsOnAFrozenRoadMoveNothingAndExitPaysNothing) {
    Play();
    TapOn("Pause");
    const float x = TankNode().Position().x;
    const int shells = Weapons().Shells();
    Swipe();
    Touch(PointerEvent::Kind::Down, {540, 300});
    Touch(PointerEvent::Kind::Up, {540, 300});
    RunFor(1);
    // Compared exactly, since even a small drift on the frozen road would be wrong.
    EXPECT_EQ(TankNode().Position().x, x);
    EXPECT_EQ(Weapons().Shells(), shells);
    EXPECT_EQ(State(), TankGameState::Paused);

    TapOn("Exit");
    EXPECT_EQ(Time().scale, 1);
    RunFor(1);
    EXPECT_EQ(world.scenes.ActiveName(), "Main Menu");
    EXPECT_EQ(Data().coins.Value(), 2500);
}

TEST_F(TankPauseScreensTest, TheOfferSellsAFullLoadOnceAndItsCloseDrivesOnWithNone) {
    // Ties this line's move to the game clock, on which it would never arrive while the road is
    // frozen, so the offer itself has to run it on unscaled time.
    offer->sayLines.sayLabel3MoveTS.timing.unscaled = false;
    RunDry(3);
    // The price is 100 coins for each shell of a full load: 300 for 3 here, and in later tests
    // 2000 for 20 and 100 for 1.
    EXPECT_EQ(offer->priceText->text, "300");
    // Its lines come in while the road stands still, whatever their records say.
    EXPECT_EQ(offer->sayLines.sayLabel3->AnchoredPosition(), offer->sayLines.sayLabel3MoveTS.to);
    Press(Key::Escape);
    EXPECT_EQ(State(), TankGameState::NoAmmo);

    TapOn("Close");
    EXPECT_EQ(State(), TankGameState::Playing);
    EXPECT_EQ(Time().scale, 1);
    EXPECT_FALSE(offer->canvas->IsEnabled());
    EXPECT_EQ(Weapons().Shells(), 0);

    Weapons().TryFireShell();
    ASSERT_EQ(State(), TankGameState::NoAmmo);
    RunFor(1);
    TapOn("Pay");
    // While the first purchase is under way, a second "Pay" and a "Close" must do nothing: 2500 -
    // 300 = 2200 is taken once, and the offer stays until the shells arrive.
    TapOn("Pay");
    TapOn("Close");
    EXPECT_EQ(State(), TankGameState::NoAmmo);
    EXPECT_EQ(Data().coins.Value(), 2200);
    RunFor(2.5);
    EXPECT_EQ(State(), TankGameState::Playing);
    EXPECT_EQ(Weapons().Shells(), 3);
    EXPECT_EQ(Data().coins.Value(), 2200);
}

TEST_F(TankPauseScreensTest, AnAdGivesFiveShellsAndALateRewardDuringAPurchaseComesWithTheFullLoad) {
    RunDry(20);
    // The second pair of brackets calls the returned reward at once, just after the ad has closed.
    WatchAnAdToItsClose()();
    EXPECT_EQ(State(), TankGameState::Playing);
    EXPECT_EQ(Weapons().Shells(), 5);

    EmptyTheCannon();
    const auto reward = WatchAnAdToItsClose();
    TapOn("Pay");
    RunFor(1);  // the coins are still flying
    reward();
    // The reward must not end the offer during the coin flight. It is kept and added to the
    // purchase: 20 + 5 = 25 shells, more than a full load.
    EXPECT_EQ(State(), TankGameState::NoAmmo);
    RunFor(1.5);
    EXPECT_EQ(State(), TankGameState::Playing);
    EXPECT_EQ(Weapons().Shells(), 25);
    EXPECT_EQ(Data().coins.Value(), 500);
}

TEST_F(TankPauseScreensTest, ARewardThatComesAfterThePlayerDroveOnIsDroppedAndTheLastCoinsStillBuyAFullLoad) {
    // Exactly the price of 20 shells, so paying must also work when it leaves 0 coins.
    Data().coins.SetValue(2000);
    RunDry(20);
    const auto reward = WatchAnAdToItsClose();
    TapOn("Close");
    ASSERT_EQ(State(), TankGameState::Playing);
    // The player has already closed the offer, so the reward finds nothing waiting for it and the
    // cannon stays empty.
    reward();
    EXPECT_EQ(State(), TankGameState::Playing);
    EXPECT_EQ(Weapons().Shells(), 0);

    Weapons().TryFireShell();
    ASSERT_EQ(State(), TankGameState::NoAmmo);
    RunFor(1);
    TapOn("Pay");
    RunFor(2.5);
    EXPECT_EQ(State(), TankGameState::Playing);
    EXPECT_EQ(Weapons().Shells(), 20);
    EXPECT_EQ(Data().coins.Value(), 0);
}

TEST_F(TankPauseScreensTest, LosingFocusDuringTheCoinFlightChangesNothingAndQuittingThenLeavesTheClockRunning) {
    RunDry(1);
    TapOn("Pay");
    world.NotifyFocus(false);
    RunFor(2.5);
    // Neither paused by the lost focus nor held up by it: the purchase ends as usual, with 2500 -
    // 100 = 2400 coins left.
    EXPECT_EQ(State(), TankGameState::Playing);
    EXPECT_EQ(Weapons().Shells(), 1);
    EXPECT_EQ(Data().coins.Value(), 2400);

    world.NotifyFocus(true);
    EmptyTheCannon();
    TapOn("Pay");
    LoadScene();
    // Longer than the coin flight, so anything left over from the old scene would have stopped the
    // clock or charged again by now. The second 100 coins stay spent.
    RunFor(3);
    EXPECT_EQ(Time().scale, 1);
    EXPECT_EQ(Data().coins.Value(), 2300);
}

TEST_F(TankPauseScreensTest, AnOfferThatIsDisabledMidAdDropsItsReward) {
    RunDry(1);
    ReadyAnAd();
    // The ad is left open here, without its closed callback, so the offer is still waiting when it
    // is disabled.
    TapOn("Watch Ad");
    offer->SetEnabled(false);
    // Enabling the offer again must not bring back the wait that disabling it dropped.
    offer->SetEnabled(true);
    network.shows.back().rewarded();
    EXPECT_EQ(State(), TankGameState::NoAmmo);
    EXPECT_EQ(Weapons().Shells(), 0);
    TapOn("Close");  // nothing is pending any more
    EXPECT_EQ(State(), TankGameState::Playing);
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
