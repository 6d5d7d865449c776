/*
 * Drives the menus by scripted touches, from the age gate through purchases, tasks, the daily
 * mission, settings and sharing to a disk that refuses the save. A test usually installs the game,
 * opens windows by the names of their buttons, and starts the game again to see what was stored
 * and not just shown. Buttons that charge or pay are hammered, since they must count once however
 * they are pressed. The layout tests at the end walk through the same windows at several screen
 * sizes and check that the labels fit.
 */
#include <filesystem>

#include "content/data/game_data.h"
#include "content/texts/start_texts.h"
#include "content/ui/sprites.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "modes/football/match/football_match_hud.h"
#include "support/playthrough_test.h"

using testing::Contains;

namespace {

constexpr int gift = 100000;  // what the shop's hidden gesture pays

class MenuPlaythrough : public PlaythroughTest {
protected:
    void Install() {
        Launch();
        Play("wait 1\n tap Age 12 To 18\n until scene Main Menu\n wait 0.5");
    }

    // Nothing is tapped on the way, so the menu is reached only if the age gate does not ask
    // again.
    void Restart() {
        Launch();
        Play("until scene Main Menu\n wait 0.5");
    }

    void Open(const std::string& button) { Play("tap " + button + "\n wait 0.5"); }
    void Close() { Play("tap Close\n wait 0.5"); }

    /// Both fingers together, and then the first again at once.
    void Hammer(std::string_view node) {
        // The place is looked up once, before the first press, so the later tap lands there even
        // if the first has already changed the button.
        const Vec2 at = *driver->FindTouchPoint(node);
        // The inner format makes the pair of coordinates that stands for {0}; the 0 or 1 after it
        // is the finger.
        Play(fmt::format("down {0} 0\n down {0} 1\n wait 0.05\n up {0} 0\n up {0} 1\n down {0}\n up {0}\n wait 0.05",
                         fmt::format("{} {}", at.x, at.y)));
    }

    /// `share` runs from the slider's minimum, at its right end.
    void Slide(const std::string& setting, float share) {
        const Rect track = driver->FindVisible(setting + "/Slider")->rect->ScreenRect();
        // Presses the middle of the track and drags from there. Share 0 is the right edge and 1
        // the left: on a track from 100 to 500, a share of 0.25 ends at 400.
        Play(fmt::format("down {0} {2}\n wait 0.1\n move {1} {2}\n wait 0.1\n up {1} {2}\n wait 0.1", track.Center().x,
                         Lerp(track.max.x, track.min.x, share), track.Center().y));
    }

    void WaitForADayWithTheUpgradeTask() {
        // The tasks change with the day, so the clock moves on by 86400 s at a time until the
        // upgrade task comes first. The bound turns an endless search into a failure.
        for (int day = 0; Data().fortress.tasks.GetTask(0)->name != "Upgrade"; ++day) {
            ASSERT_LT(day, 100);
            Play("clock 86400\n wait 1.1");
        }
    }

    // Reads the number on screen, not the stored one, so the flying coins must have landed before
    // it is compared.
    int ShownCoins() { return std::stoi(TextOf("Coins")); }
    std::string Shown(std::string_view node) {
        return driver->FindVisible(node).value().GetNode().FindInChildren<Label>()->Layout().shown;
    }
    static int Price(GameDifficultyType difficulty) {
        return Data().fortress.unlockPrices[static_cast<int>(difficulty)];
    }
};

TEST_F(MenuPlaythrough, TheAgeGateIsAskedOnceAndSetsHowTheGameLooks) {
    Launch();
    Play("wait 5");
    Hammer("Age Under 7");
    Play("until scene Main Menu");

    Restart();
    EXPECT_EQ(Data().settings.violentEffect.Value(), 0);
    EXPECT_EQ(Data().settings.symbols.Value(), 3);
    // One Launch and one Restart make two starts.
    EXPECT_EQ(Prefs().GetInt(SaveSO::launchCounterKey), 2);
}

TEST_F(MenuPlaythrough, ADifficultyIsRefusedWithoutCoinsAndOtherwiseChargedOnceAndKeptEvenMidFlight) {
    Install();
    // A fresh install cannot pay for Hard, so the tap must sound the error and leave the
    // difficulty locked.
    Play("tap Hard\n tap Unlock\n wait 3");
    EXPECT_FALSE(IsVisible("Play"));
    EXPECT_THAT(Service<Audio>().played.Take(), Contains(testing::HasSubstr("error")));

    TakeTheGift();
    EXPECT_EQ(ShownCoins(), gift);
    Hammer("Unlock");
    // The purchase is already on its way to the disk while Play is still hidden and the coins fly,
    // so a restart at this moment must lose neither the price nor the difficulty.
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    EXPECT_FALSE(IsVisible("Play"));

    Restart();
    // Three presses by two fingers cost one price.
    EXPECT_EQ(ShownCoins(), gift - Price(GameDifficultyType::Hard));
    // Buying Hard opens Normal as well, without a further charge.
    for (const char* difficulty : {"Normal", "Hard"}) {
        driver->Tap(difficulty);
        EXPECT_TRUE(IsVisible("Play")) << difficulty;
    }

    Play("tap Expert\n tap Unlock\n until visible Play");
    Restart();
    // Play is tapped without choosing a difficulty, so the Expert that the match loads is the
    // choice kept from before the restart.
    Play("tap Play\n until scene Fortress\n until visible Start\n tap Start");
    EXPECT_FALSE(IsVisible("Loading"));
    EXPECT_EQ(Data().levelSettings.gameDifficultyType, GameDifficultyType::Expert);
}

TEST_F(MenuPlaythrough, TheModeBarWrapsRoundToFootballWhichOpensLikeTheOthersAndIsKept) {
    Install();
    // The bar starts at its first mode, so one step back has to come round to the last.
    Play("tap Previous Mode");
    EXPECT_EQ(Data().levelSettings.gameType, GameType::Football);
    EXPECT_FALSE(IsVisible("Not Available"));
    EXPECT_TRUE(IsVisible("Play") && IsVisible("Tasks") && IsVisible("Easy"));
    // Each difficulty is an opponent, and the chosen one tells how it plays.
    const auto& opponents = Data().football.opponents;
    EXPECT_EQ(TextOf("Playing Style"), opponents[0].playingStyle);
    EXPECT_EQ(TextOf("Normal/Country"), opponents[1].teamName);
    Play("tap Normal");
    EXPECT_EQ(TextOf("Playing Style"), opponents[1].playingStyle);
    Play("tap Easy");
    Open("Records");
    // Without a goal there is no fewest number of passes, and the panel shows a dash where the
    // number would stand.
    EXPECT_EQ(World::Current().FindAll<UIFootballScorePanel>().at(0)->fewestPassesText->text,
              "کمترین تعداد پاس در یک حمله: —");
    Close();
    Play("tap Next Mode");
    EXPECT_TRUE(IsVisible("Play"));
    EXPECT_FALSE(IsVisible("Playing Style"));

    Play("tap Football");
    Restart();
    EXPECT_EQ(Data().levelSettings.gameType, GameType::Football);
    Play("tap Play\n until scene Football\n until visible Start\n tap Start\n until visible Continue");
}

TEST_F(MenuPlaythrough, AnUpgradeFinishesATaskThatPaysOnceAndTheDayRollsOver) {
    Install();
    TakeTheGift();
    WaitForADayWithTheUpgradeTask();
    // Level 0 is what the player starts with, so levels[1].cost is the price of the first purchase
    // and levels[2].cost that of the second.
    const auto levels = Data().fortress.health.levels;
    const int reward = Data().fortress.tasks.GetTask(0)->rewardCoin;

    Open("Upgrades");
    Hammer("Health/Buy");
    Play("wait 3");
    // The label counts from 1: after one purchase the track is at level 1 and shows 2. Had the
    // hammering bought twice, it would show 3.
    EXPECT_EQ(TextOf("Health/Level"), fmt::format("2/{}", levels.size()));
    EXPECT_EQ(ShownCoins(), gift - levels[1].cost);
    Close();
    // The badge counts the one task that is finished and waits to be claimed.
    EXPECT_EQ(TextOf("Tasks/Face/Badge"), "1");

    // The second level is bought while the reward's coins still fly.
    Open("Tasks");
    Hammer("Task 1/Claim");
    Close();
    Open("Upgrades");
    Play("tap Health/Buy\n wait 3");
    // Two purchases and one reward, although Claim was hammered too. A reward paid twice, or lost
    // because the window closed on it, would show here.
    const int balance = gift - levels[1].cost + reward - levels[2].cost;
    EXPECT_EQ(ShownCoins(), balance);

    Restart();
    EXPECT_EQ(ShownCoins(), balance);
    EXPECT_EQ(Data().fortress.health.GetLevel(), 2);
    Open("Tasks");
    EXPECT_TRUE(IsVisible("Task 1/Claim/Face/Claimed"));
    // Moves the clock to the very end of the day. The new day's tasks are unclaimed, and the 1.1 s
    // of play that follow explain the one or two seconds missing from a full 24 hours.
    Play(fmt::format("clock {}\n wait 1.1", Data().fortress.tasks.TimeRemaining()));
    EXPECT_FALSE(IsVisible("Claimed"));
    EXPECT_THAT(Shown("Time Left"), testing::AnyOf("23:59:58", "23:59:59"));
}

TEST_F(MenuPlaythrough, TheDailyMissionIsFreeThenTakesAnAdThenWaitsFourHours) {
    // Goes into the mission and then starts the game anew, so each check below sees what the entry
    // stored.
    const auto enter = [&] {
        Hammer("Daily Mission");
        Play("until scene Daily Mission\n until visible Start\n tap Start");
        Restart();
    };
    Install();
    enter();
    // The first entry is free and starts no wait; the second one does.
    EXPECT_FALSE(IsVisible("Mission Timer"));

    const auto face = [&] { return driver->FindVisible("Daily Mission/Face")->GetNode().Get<Image>().sprite; };
    EXPECT_EQ(face(), sprites::GoldButton());
    enter();
    // The wait is four hours, and the prefix allows for the few seconds that have passed since it
    // began.
    EXPECT_THAT(Shown("Mission Timer"), testing::StartsWith("03:59:5"));
    EXPECT_EQ(face(), sprites::GreyButton());
    Service<Audio>().played.Take();
    // Four hours are 14400 s, so after 14000 the mission is still closed, and the tap sounds the
    // error and stays in the menu. The 400 s added below complete the wait.
    Play("clock 14000\n tap Daily Mission\n wait 3");
    EXPECT_EQ(driver->GetWorld().scenes.ActiveName(), "Main Menu");
    EXPECT_THAT(Service<Audio>().played.Take(), Contains("error"));

    Play("clock 400\n wait 0.1");
    EXPECT_FALSE(IsVisible("Mission Timer"));
    EXPECT_EQ(face(), sprites::GoldButton());
    EXPECT_THAT(log.infos, Contains(testing::StartsWith("Notification 520401")));
    enter();
    EXPECT_TRUE(IsVisible("Mission Timer"));
}

TEST_F(MenuPlaythrough, SettingsAreHeardAtOnceKeptAndResetAllButWhatTheAgeGateChose) {
    const auto music = [] { return Service<AudioMixer>().Volume("MusicVolume"); };
    Launch();
    Play("wait 1\n tap \"Age Under 7\"\n until scene Main Menu\n wait 0.5");
    // Noted before anything is moved, as the value that Reset has to bring back.
    const float defaultMusic = music();
    Open("Settings");
    Slide("Music", 0.5f);
    Slide("Graphics", 0);
    Slide("Vibration", 0);
    // Read from the mixer while the window is still open: the slider's middle takes effect without
    // being confirmed.
    EXPECT_NEAR(music(), -10, 0.1f);

    Restart();
    EXPECT_NEAR(music(), -10, 0.1f);
    EXPECT_EQ(Data().settings.graphics.Value(), 0);
    EXPECT_FALSE(Data().settings.vibration.Value());
    Open("Settings");
    Play("tap Reset");
    EXPECT_EQ(music(), defaultMusic);

    const auto shown = [&](const char* setting) {
        return driver->FindVisible(fmt::format("{}/Slider", setting))->GetNode().Get<Slider>().Value();
    };
    // Graphics returns to its default of 2, but violence and symbols keep the 0 and 3 that the
    // youngest age group was given. A reset that touched them would undo the age gate.
    EXPECT_EQ(shown("Graphics"), 2);
    EXPECT_EQ(shown("Violence"), 0);
    EXPECT_EQ(shown("Symbols"), 3);

    Restart();
    EXPECT_EQ(Data().settings.graphics.Value(), 2);
    EXPECT_TRUE(Data().settings.vibration.Value());
    EXPECT_EQ(Data().settings.violentEffect.Value(), 0);
    EXPECT_EQ(Data().settings.symbols.Value(), 3);
}

TEST_F(MenuPlaythrough, SharingSavesAPictureAndSaysWhereAndLinksThatAreNotSetHaveNoButtons) {
    // A link that is opened leaves a line in the log, so counting those lines tells how many were.
    const auto links = [&] {
        return std::ranges::count_if(log.infos, [](const std::string& line) { return line.starts_with("Link: "); });
    };
    Install();
    Open("Records");
    Play("tap Share\n wait 0.1");
    // The iterator stands on the folder's first entry, so the picture must have been written
    // within the 0.1 s since the tap. Its first bytes are the signature of a PNG file.
    const std::filesystem::directory_iterator shares(driver->CacheFolder() + "/ScoreShares");
    EXPECT_THAT(*ReadFile(shares->path()), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(links(), 1);
    EXPECT_THAT(TextOf("Saved"), testing::HasSubstr(driver->CacheFolder() + "/ScoreShares"));
    Play("wait 4");
    EXPECT_FALSE(IsVisible("Saved"));
    Close();

    Open("Settings");
    Open("Credits");
    EXPECT_TRUE(IsVisible("Makers"));
    for (const char* link : {"Follow", "Insta", "Eita", "First Store", "Second Store"}) EXPECT_FALSE(IsVisible(link));
    EXPECT_FALSE(IsVisible("Settings Window"));
}

TEST_F(MenuPlaythrough, AnUnaffordableUpgradeShakesAndFlushesItsPrice) {
    Install();
    Open("Upgrades");
    const Node& tag = driver->FindVisible("Health/Buy/Face/Offer/Tag")->GetNode();
    // The resting place and colour are kept from before the tap, since the price must return to
    // exactly these.
    const Vec3 rest = tag.LocalPosition();
    const Color restColor = tag.Get<Image>().color;
    Play("tap Health/Buy\n wait 0.1");
    EXPECT_NE(tag.LocalPosition(), rest);
    // Compares red against green, so that a tag which merely grew brighter would not pass for a
    // flush.
    EXPECT_GT(tag.Get<Image>().color.r - tag.Get<Image>().color.g, restColor.r - restColor.g);
    EXPECT_THAT(Service<Audio>().played.Take(), Contains("error"));
    Play("wait 1");
    EXPECT_EQ(tag.LocalPosition(), rest);
    EXPECT_EQ(tag.Get<Image>().color, restColor);
    EXPECT_EQ(Data().fortress.health.GetLevel(), 0);
}

TEST_F(MenuPlaythrough, NonsenseInTheSaveCostsNothingElse) {
    // The file as a whole is valid JSON, but its values have wrong types, lie far out of range, or
    // hold a date that does not exist and a task list cut off in the middle. The 1234 coins are
    // sound and must survive all of it.
    ReplaceFile(dataFolder / "preferences.json", R"({
        "Lunch Game Number": 4, "AgeGroup": "old", "Coins": 1234, "Graphics": 2.5, "MusicVolume": 1e30,
        "MainMenu.SelectedGameType": 99, "MainMenu.SelectedDifficulty": -1, "MainMenu.Unlocked.Sniper": 2147483647,
        "MainMenu.DailyMissionNextAvailableUtc": "0000-13-45", "MainMenu.NewBadgeSelections.Sniper": -2147483648,
        "DailyTasks.Sniper": "{\"version\":1,\"tasks\":7", "Sniper.HealthLevel": 900, "Sniper.MagazineLevel": -900,
        "LoadingTextLoader.NextTextIndex": 2147483647})");
    Restart();
    // These windows show tasks, levels and settings, which the broken values stand for.
    for (const char* window : {"Tasks", "Upgrades", "Settings"}) {
        Open(window);
        ExpectLabelsFit();
        Close();
    }
    EXPECT_EQ(ShownCoins(), 1234);
    EXPECT_FALSE(IsVisible("Mission Timer"));
    // The stored unlock lies far beyond the last difficulty, and Expert can be played without
    // paying for it.
    Play("tap Sniper\n tap Expert\n tap Play\n until visible Start");
}

TEST_F(MenuPlaythrough, EscapeClosesTheTopmostWindowAsABackButtonWould) {
    Install();
    for (const char* window : {"Upgrades", "Settings", "Credits"}) {
        // The button for Credits is inside the settings window, so that has to be open first.
        if (std::string_view(window) == "Credits") Open("Settings");
        Open(window);
        Play("key down Escape\n key up Escape\n wait 0.5");
        EXPECT_FALSE(IsVisible("Close")) << window;
    }
    // With no window open, it does nothing.
    Play("key down Escape\n key up Escape\n wait 0.5\n tap Play\n until visible Start");
}

TEST_F(MenuPlaythrough, ASaveThatCannotReachTheDiskIsShownWithoutStoppingPlayAndTriedAgain) {
    namespace fs = std::filesystem;
    Install();
    // Lets the pending writes finish, or one could still reach the folder while it is being moved.
    Prefs().WaitForDisk();
    EXPECT_FALSE(IsVisible("Cannot Save"));

    // The folder is taken away, and a file stands in its place.
    const std::string folder = dataFolder.Path();
    fs::rename(folder, folder + ".away");
    ReplaceFile(folder + ".file", "");
    // With a plain file under the folder's name, nothing can be created inside it, and the save
    // has to fail.
    fs::rename(folder + ".file", folder);
    Prefs().SetInt("Coins", 77);
    Prefs().Save();
    Prefs().WaitForDisk();
    Play("wait 0.5");
    EXPECT_TRUE(IsVisible("Cannot Save"));
    ExpectLabelsFit();
    Open("Tasks");
    EXPECT_TRUE(IsVisible("Close"));
    Close();

    fs::remove(folder);
    fs::rename(folder + ".away", folder);
    // Save is not called again: the 6 s give the game time to repeat the failed write by itself,
    // and the 77 coins in the file prove that it did.
    Play("wait 6");
    Prefs().WaitForDisk();
    // The notice goes only once the game has run on after the write succeeded.
    Play("wait 0.1");
    EXPECT_FALSE(IsVisible("Cannot Save"));
    EXPECT_THAT(ReadFile(dataFolder / "preferences.json"), testing::Optional(testing::HasSubstr("\"Coins\": 77")));
}

class MenuLayout : public MenuPlaythrough, public testing::WithParamInterface<PixelSize> {
protected:
    // The size is set while the fixture is built, before the test body's first Launch opens a
    // screen with it.
    MenuLayout() { settings.size = GetParam(); }

    void CheckEveryWindow() {
        ExpectLabelsFit();
        for (const char* window : {"Tasks", "Upgrades", "Records", "Guide", "Shop", "Settings"}) {
            Open(window);
            EXPECT_TRUE(IsVisible("Close")) << window;
            ExpectLabelsFit();
            Close();
            // Makes sure that the window has gone, so that the Close found after the next one
            // opens belongs to that one.
            EXPECT_FALSE(IsVisible("Close")) << window;
        }
    }
};

TEST_P(MenuLayout, EveryScreenOpensClosesAndFitsItsLabels) {
    Launch();
    Play("wait 1");
    ExpectLabelsFit();
    Install();
    CheckEveryWindow();
    // The order matters: each button is looked for on the screen that the one before it has left.
    for (const char* button : {"Expert", "Zombie", "Back", "Settings", "Credits", "Close"}) {
        Open(button);
        ExpectLabelsFit();
    }

    TakeTheGift();
    Open("Upgrades");
    // Each round buys one level of every track, so the labels are measured at each stage and the
    // last one shows them at the top. The gift has to pay for all of it.
    for (int level = 0; level < Data().fortress.health.GetMaxLevel(); ++level) {
        for (const char* track : {"Health", "Magazines", "Reload Time", "Shoot Time", "Sight Time"}) {
            driver->Tap(track + std::string("/Buy"));
        }
        Play("wait 3");
        ExpectLabelsFit();
    }
    Close();
    CheckEveryWindow();

    Play("tap Play\n wait 1");
    ExpectLabelsFit();
    Play("until visible Start");
    Label& tip = driver->FindVisible("Tip")->GetNode().Get<Label>();
    // Puts each tip into the label already on screen, so that all are measured without loading
    // once for each.
    for (const char* text : texts::start::tips) {
        tip.text = text;
        ExpectLabelsFit();
    }
}

// The three shapes are 9:20, 9:16 and 3:4, from a tall phone to a tablet, and each size also names
// its test.
INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout,
                         testing::Values(PixelSize{540, 1200}, PixelSize{540, 960}, PixelSize{720, 960}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

// A suite of its own, so that it can run at other sizes than the one above.
class TankMenuLayout : public MenuLayout {};

TEST_P(TankMenuLayout, TheTanksEntryOpensItsOwnWindowsAndFitsTheirLabels) {
    Install();
    TakeTheGift();
    Open("Tank");
    EXPECT_EQ(Data().levelSettings.gameType, GameType::Tank);
    EXPECT_TRUE(IsVisible("Play") && IsVisible("Easy"));
    CheckEveryWindow();

    Open("Upgrades");
    for (int level = 0; level < Data().tank.health.GetMaxLevel(); ++level) {
        for (const char* track : {"Health", "Shells", "Reload Time", "Heat Time", "Lane Speed"}) {
            driver->Tap(track + std::string("/Buy"));
        }
        Play("wait 3");
        ExpectLabelsFit();
    }
    Close();
    // Shows that the purchases above all went through and that the rounds counted by health were
    // enough for the other tracks.
    for (const StoredTrack* track : Data().tank.Tracks()) EXPECT_EQ(track->GetLevel(), track->GetMaxLevel());
    EXPECT_EQ(Data().fortress.health.GetLevel(), 0) << "the tank's window buys for the tank";
}

INSTANTIATE_TEST_SUITE_P(Screens, TankMenuLayout, testing::Values(PixelSize{540, 960}, PixelSize{720, 1280}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

}  // namespace
