/*
 * Drives the main menu as a player would, through short scripts of taps and waits, and then reads
 * visible elements, stored preferences and the coin balance. Preferences and coins are set before
 * the menu is loaded, so that it opens in the wanted state. The credits window is tested apart, in
 * a bare world with its own touches, because it needs nothing else of the menu. Two tests go
 * beyond the menu's look: one follows a sound into the next scene, and one tries the tasks' texts
 * in a single row.
 */
#include "content/data/game_data.h"
#include "content/screens/menu/credits_window.h"
#include "content/sounds/sounds.h"
#include "content/ui/windows.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_scene.h"
#include "frontend/credits/ui_credit.h"
#include "frontend/tasks/ui_task_element.h"
#include "support/playthrough_test.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;

class MainMenuSceneTest : public PlaythroughTest {
protected:
    MainMenuSceneTest() { Launch(); }

    void EnterMenu() { Play("load \"Main Menu\"\nwait 0.5"); }
    // Adds no quotes, so it suits names of one word; a name with a space has to be quoted in the
    // script, as the claim button is below.
    void Open(const std::string& button) { Play("tap " + button + "\nwait 0.4"); }
    void Close() { Play("tap Close\nwait 0.3"); }

    // Names come back in the order of this list, and an exact match against one name also proves
    // that the other hints are hidden.
    std::vector<std::string> HintedButtons() {
        std::vector<std::string> hinted;
        for (const std::string button : {"Play", "Upgrades", "Tasks", "Daily Mission"}) {
            if (IsVisible(button + " Hint")) hinted.push_back(button);
        }
        return hinted;
    }

    /// The zombie card opens only once its scene is in the game.
    void GiveTheZombieModeAScene() {
        // An empty scene is enough, since no test here starts the mode.
        driver->GetWorld().scenes.Register("Zombie", [](Node&) {});
    }

    static void FinishAllTasks() {
        DailyTaskSO& pool = Data().fortress.tasks;
        // Reports progress for the whole pool, so the first row can be claimed whichever task it
        // shows.
        for (const TaskSO& task : pool.allTasks) pool.TaskDone(task.conditions, 10000);
    }
};

TEST_F(MainMenuSceneTest, HintsComeOneAtATime) {
    EnterMenu();
    EXPECT_THAT(HintedButtons(), ElementsAre("Play"));
    // Opened before the first battle on purpose: the visit counts, which is why the last step here
    // skips the tasks' hint.
    Open("Tasks");
    Close();
    EXPECT_THAT(HintedButtons(), ElementsAre("Play")) << "nothing else before the first battle";

    // Stands in for a finished battle, and the menu is loaded again to take it up.
    Prefs().SetInt("PlayCount_Fortress", 1);
    EnterMenu();
    EXPECT_THAT(HintedButtons(), ElementsAre("Upgrades"));
    Open("Upgrades");
    Close();
    EXPECT_THAT(HintedButtons(), ElementsAre("Daily Mission")) << "the tasks have been seen already";
}

TEST_F(MainMenuSceneTest, BalanceIsRightAfterAPurchaseDuringTheFlightOfAReward) {
    Data().coins.SetValue(5000);
    FinishAllTasks();
    EnterMenu();
    Open("Tasks");
    Play("tap \"Task 1/Claim\"");
    // The stored balance already holds the reward here, while the coins on screen may still be on
    // their way.
    const int afterClaim = Data().coins.Value();
    Close();
    Open("Upgrades");
    // The purchase comes while the counter may still be rising to the older sum; after 4 s it must
    // have settled on the newer one.
    Play("tap Health/Buy\nwait 4");

    // Both the claim and the purchase must have gone through, or the comparison of the label would
    // prove nothing.
    ASSERT_GT(afterClaim, 5000);
    ASSERT_LT(Data().coins.Value(), afterClaim);
    EXPECT_EQ(TextOf("Coins"), std::to_string(Data().coins.Value()));
}

TEST_F(MainMenuSceneTest, AModeThatIsStillForSaleShowsItsGuide) {
    // The number is the index of the highest difficulty unlocked: -1 for none, 1 for Easy and
    // Normal.
    Prefs().SetInt("MainMenu.Unlocked.Sniper", -1);
    EnterMenu();
    EXPECT_TRUE(IsVisible("Unlock") && IsVisible("Guide"));
}

TEST_F(MainMenuSceneTest, TheFootballCardOpensItsWindowsAndShowsItsOpponents) {
    EnterMenu();
    Open("Football");
    EXPECT_TRUE(IsVisible("Guide") && IsVisible("Playing Style") && IsVisible("Expert/Country"));
    ExpectLabelsFit();
    for (const std::string window : {"Upgrades", "Records", "Guide", "Tasks"}) {
        Open(window);
        ExpectLabelsFit();
        Close();
    }
    Open("Upgrades");
    EXPECT_TRUE(IsVisible("Kick Range") && IsVisible("Ball Count"));
    Close();
}

TEST_F(MainMenuSceneTest, TheZombieCardOpensItsWindowsAndSellsItsDifficulties) {
    Data().coins.SetValue(6000);
    GiveTheZombieModeAScene();
    EnterMenu();
    Open("Zombie");
    for (const std::string window : {"Upgrades", "Records", "Guide"}) {
        Open(window);
        ExpectLabelsFit();
        Close();
    }
    Open("Upgrades");
    EXPECT_TRUE(IsVisible("Knife Time"));
    Close();

    Play("tap Normal\nwait 0.3\ntap Unlock\nwait 0.5");
    // Normal is index 1, both in this preference and in the price list. The default of -1 would
    // show that nothing was saved.
    EXPECT_EQ(Prefs().GetInt("MainMenu.Unlocked.Zombie", -1), 1);
    EXPECT_EQ(Data().coins.Value(), 6000 - Data().zombie.unlockPrices[1]);
}

TEST_F(MainMenuSceneTest, TheGuideButtonPulsesForEachUnlockedDifficultyUntilItsGuideIsRead) {
    Prefs().SetInt("MainMenu.Unlocked.Sniper", 1);
    EnterMenu();
    // Compares the button's scale at two moments 0.2 s apart. The button is looked up on each
    // call, so the check also holds after a window has opened and closed.
    const auto pulses = [&] {
        const Node& guide = driver->FindVisible("Guide")->GetNode();
        const Vec3 before = guide.LocalScale();
        Play("wait 0.2");
        return guide.LocalScale() != before;
    };
    EXPECT_TRUE(pulses());
    Open("Guide");
    Close();
    // The guide just read was that of Easy, selected from the start. Reading is remembered for
    // each difficulty, so Normal still pulses below and Easy stays quiet when chosen again.
    EXPECT_FALSE(pulses());

    Play("tap Hard");
    EXPECT_FALSE(pulses()) << "still for sale";
    Play("tap Normal");
    EXPECT_TRUE(pulses());
    Play("tap Easy");
    EXPECT_FALSE(pulses());
}

TEST_F(MainMenuSceneTest, TheStartSoundPlaysOnAfterTheMenuHasGone) {
    EnterMenu();
    Play("tap Play\nuntil scene Fortress\nwait 0.5");

    const auto isStartSound = [](const Handle<AudioSource>& source) {
        return source->IsPlaying() && source->clip == sounds::StartGame().clip;
    };
    // The search covers only the root that outlives a change of scene; a source inside the menu's
    // own scene would have gone with it.
    EXPECT_THAT(driver->GetWorld().KeptRoot().FindAllInChildren<AudioSource>(),
                testing::Contains(testing::Truly(isStartSound)));
}

class CreditsTest : public WorldTest {
protected:
    // Skips hidden elements of the same name and goes on looking, so an empty result means that
    // none is visible.
    std::optional<UIElement> Shown(std::string_view name) const {
        for (const UIElement& element : Service<UIScene>().Elements()) {
            if (element.GetNode().name == name && element.IsVisible()) return element;
        }
        return std::nullopt;
    }

    void Tap(std::string_view name) {
        // Throws if the element is not visible, so a tap can't silently miss.
        const Vec2 at = Shown(name).value().rect->ScreenRect().Center();
        Touch(PointerEvent::Kind::Down, at);
        Touch(PointerEvent::Kind::Up, at);
    }
};

TEST_F(CreditsTest, TheCreditsShowTheTargetStoresButtonAndOnlyTheLinksThatAreSet) {
    UICredit* credit = nullptr;
    LoadScene([&](Node& scene) {
        // Both stores have links, so only the target can hide the first one, while the two links
        // left out must hide their buttons for want of an address.
        credit = &AddCreditsWindow(scene, {.telegram = "https://example.org/channel",
                                           .firstStore = "https://example.org/first",
                                           .secondStore = "https://example.org/second"});
        // Wired by hand, because this scene has no settings screen to supply it.
        credit->settingWindow = AddWindow(scene, "Settings Window", "", 100).popup;
    });
    // Set before the window opens, so that the buttons are chosen for this store.
    credit->targetStore = TargetStore::Second;
    credit->OpenCredit();
    RunFor(1);
    EXPECT_TRUE(Shown("Telegram") && Shown("Follow") && Shown("Second Store"));
    EXPECT_FALSE(Shown("Insta") || Shown("Rubica") || Shown("First Store"));

    Tap("Telegram");
    Tap("Second Store");
    // Opened links show up in the log, in the order of the taps.
    EXPECT_THAT(log.infos, ElementsAre("Link: https://example.org/channel", "Link: https://example.org/second"));
}

TEST_F(MainMenuSceneTest, EveryTaskFitsItsRowAtItsLargestTarget) {
    GiveTheZombieModeAScene();
    EnterMenu();
    for (const auto& [mode, data] : {std::pair<const char*, ModeData*>{"Sniper", &Data().fortress},
                                     {"Tank", &Data().tank},
                                     {"Zombie", &Data().zombie}}) {
        Open(mode);
        Open("Tasks");
        const UITaskElement& row = driver->FindVisible("Task 1")->GetNode().Get<UITaskElement>();
        // A copy, so raising the target leaves the game's data as it was.
        for (TaskSO task : data->tasks.allTasks) {
            task.selectedNumberNeed = task.numberNeedMinMax.second;
            row.infoText->text = UITaskElement::GetDescription(task);
            // The same number on both sides, as in 50/50, is the widest that the progress text
            // gets.
            row.numbers->text = fmt::format("{0}/{0}", task.selectedNumberNeed);
            row.rewardText->text = std::to_string(task.rewardCoin);
            SCOPED_TRACE(task.name);
            ExpectLabelsFit();
        }
        // Closes only the tasks, and the next mode is then opened from its card.
        Close();
    }
}

}  // namespace
