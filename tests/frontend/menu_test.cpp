/*
 * Runs menu components in a test world, from mode prices and tutorial hints to settings and score
 * sharing. Tests spawn a component, call its handlers as input would, and check the outcome in
 * preferences, stored values, the mixer or the files handed to a fake share sheet. Components may
 * put work off to a later frame, so many checks come only after frames have been run.
 */
#include <filesystem>

#include "drive/temporary_folder.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/files.h"
#include "engine/platform/score_share_platform.h"
#include "engine/platform/screen_capture.h"
#include "engine/storage/preferences.h"
#include "frontend/credits/ui_score_share.h"
#include "frontend/menu/ui_main_menu_game_mode_windows.h"
#include "frontend/settings/setting_audio_mixer_element.h"
#include "frontend/settings/ui_setting_element.h"
#include "frontend/shop/shop_secret_reward.h"
#include "frontend/tutorial/menu_tutorial_manager.h"
#include "support/world_test.h"

using testing::ElementsAre;

namespace {

TEST_F(WorldTest, AModeIsSoldFromItsFirstStepAndADifficultyUnlocksThoseBelowIt) {
    using enum GameDifficultyType;
    UIMainMenuGameModeWindows mode{.isActive = true, .gameType = GameType::Tank};
    EXPECT_EQ(mode.GetUnlockPrice(Easy), std::nullopt);
    mode.unlockPrice = {0, 300};
    EXPECT_TRUE(mode.IsUnlocked(Easy));

    mode.unlockPrice = {100, -300, 600};
    EXPECT_EQ(mode.GetUnlockPrice(Hard), 100);
    // Until something is bought, even Hard is quoted the price of the first step, here 100. The
    // stored number is the highest step owned, so this purchase writes 0 and not Hard's own index.
    mode.Unlock(Hard);
    EXPECT_EQ(Prefs().GetInt("MainMenu.Unlocked.Tank", -1), 0);
    // With step 0 owned, each later difficulty shows its own entry. The -300 is read as a price of
    // 0, and Expert, with no fourth entry, has no price.
    EXPECT_EQ(mode.GetUnlockPrice(Normal), 0);
    EXPECT_EQ(mode.GetUnlockPrice(Hard), 600);
    EXPECT_EQ(mode.GetUnlockPrice(Expert), std::nullopt);

    mode.Unlock(Hard);
    EXPECT_FALSE(mode.Unlock(Normal));
    EXPECT_TRUE(mode.IsUnlocked(Normal) && mode.IsUnlocked(Hard));
}

TEST_F(WorldTest, TheHiddenGesturePaysOnlyForItsWholeCode) {
    IntSO coins{"Coins"};
    auto& gesture = SpawnWith<ShopSecretReward>([&](ShopSecretReward& secret) {
        AddRect(secret.GetNode(), Centered({200, 200}));
        secret.coins = &coins;
        secret.clicksPerGroup = {2, 1, 2};
    });
    // '.' is a tap, ' ' a pause, 'H' a long hold, 'h' too short a one, 'x' a tap that ends outside, '2' a two-fingered
    // tap.
    const auto enter = [&](std::string_view pattern) {
        gesture.ResetSequence();
        coins.SetValue(0);
        const Vec2 inside = ScreenSize() / 2.0f;
        for (const char step : pattern) {
            if (step != ' ') gesture.OnPointerDown({.position = inside});
            if (step == '2') gesture.OnPointerDown({.id = 1, .position = inside});
            RunFor(step == 'H' ? 1.3 : step == 'h' || step == ' ' ? 1 : 0.1);
            // Both fingers are released after every step, even a pause in which neither went down,
            // so a release without a press must not disturb the sequence.
            gesture.OnPointerUp({.id = 1, .position = inside});
            gesture.OnPointerUp({.position = step == 'x' ? Vec2{} : inside});
        }
        return coins.Value();
    };
    // A wrong group does not spoil a correct run after it. In ".. .. . .H" the second pair is
    // wrong as the single tap but can itself open the code.
    for (const char* right : {".. . .H", ".. .. . .H", "... .. . .H", ".2 . .H"})
        EXPECT_EQ(enter(right), 100000) << right;
    // These fail in turn on a short final hold, an opening group of three, a tap released outside,
    // a last group of one press, and missing pauses.
    for (const char* wrong : {".. . .h", "... . .H", ".. x .H", ".. . H", "....H"}) EXPECT_EQ(enter(wrong), 0) << wrong;
}

class TutorialTest : public WorldTest {
protected:
    /// The hints "a", "b" and "c" of one group, each waiting for the one before it.
    void OpenMenu(TutorialRestartType restart = TutorialRestartType::None) {
        LoadScene([&](Node& scene) {
            manager = scene.AddChild("Hints").Add<MenuTutorialManager>();
            // Makes the manager ignore a request to complete "b" until "a" is done, which is why
            // the same call first fails and later succeeds.
            manager->completeTutorialConditions = {{"b", {"a"}}};
            TutorialKeys before;
            for (const char* key : {"a", "b", "c"}) {
                auto& hint = scene.AddChild(key).Add<TutorialMenuClick>();
                hint.saveKey = key;
                hint.canvas = AddCanvas(hint.GetNode(), "Canvas");
                // The exchange hands over the previous key and leaves this one for the next hint:
                // "a" gets no condition, "b" gets "a", "c" gets "b".
                hint.showConditions = std::exchange(before, {key});
                hint.endConditionsAny = {"skipped", "never"};
                hint.groupNumber = 0;
                hint.tutorialRestartType = restart;
                manager->tutorialMenuClicks.emplace_back(hint);
            }
        });
    }

    std::string Showing() const {
        std::string keys;
        for (const auto& hint : manager->tutorialMenuClicks) keys += hint->canvas->IsEnabled() ? hint->saveKey : "";
        return keys;
    }

    Handle<MenuTutorialManager> manager;
};

TEST_F(TutorialTest, HintsFollowOneAnotherUntilAnEndConditionHolds) {
    OpenMenu();
    manager->CompleteTutorial("b");
    EXPECT_EQ(Showing(), "a");
    manager->tutorialMenuClicks[0]->TutorialDone();
    EXPECT_EQ(Showing(), "b");
    manager->CompleteTutorial("b");
    EXPECT_EQ(Showing(), "c");
    manager->CompleteTutorial("skipped");
    EXPECT_EQ(Showing(), "");
}

TEST_F(TutorialTest, AHalfDoneGroupIsKeptFinishedOrStartedOver) {
    using enum TutorialRestartType;
    // Preferences carry over between the cases, so "a" and "b" are written afresh each time, and a
    // stored 0 is enough to count as completed. Done has to come last because it stores "c", which
    // would break the key check of a case after it.
    for (const auto& [restart, showing] : {std::pair{None, "c"}, {Reset, "a"}, {Done, ""}}) {
        Prefs().SetInt("a", 0);
        Prefs().SetInt("b", 0);
        OpenMenu(restart);
        EXPECT_EQ(Showing(), showing);
        EXPECT_EQ(Prefs().HasKey("c"), restart == Done);
    }
}

TEST_F(WorldTest, TheMixerFollowsAVolumeForAsLongAsItsElementLives) {
    FloatSO volume{"Volume", 0.5f};
    auto& element = SpawnWith<SettingAudioMixerElement>([&](SettingAudioMixerElement& binding) {
        binding.volumeParameterName = "Music";
        binding.volumeSO = &volume;
        binding.volumeToMixerCurve = Curve::Linear({{-1, -1}, {2, 2}});
    });
    RunFrames(1);
    // The level runs from -80 dB at 0 to 0 dB at 1, so 0.5 gives -40. Below, -0.1 would come to
    // -88 and 1.3 to 24 if the volume were not held between 0 and 1.
    EXPECT_NEAR(Service<AudioMixer>().Volume("Music"), -40, 1e-3f);
    for (const auto& [value, decibels] : {std::pair{-0.1f, -80.0f}, {1.3f, 0}}) {
        volume.SetValue(value);
        EXPECT_EQ(Service<AudioMixer>().Volume("Music"), decibels);
    }

    element.Destroy();
    RunFrames(1);
    volume.SetValue(0);
    // This 0 is the decibel level left by 1.3. A binding that outlived its element would have
    // answered the new volume of 0 with -80.
    EXPECT_EQ(Service<AudioMixer>().Volume("Music"), 0);
}

TEST_F(WorldTest, ASettingIsWrittenOnlyByItsSliderAndItsResetReachesTheMixer) {
    FloatSO volume{"Volume", 0.25f, 0, 1};
    IntSO tier{"Tier", 1, 0, 2};
    BoolSO vibration{"Vibration", true};
    int writes = 0;
    volume.onValueChange.Subscribe([&](float, float) { ++writes; });
    tier.onValueChange.Subscribe([&](int, int) { ++writes; });
    vibration.onValueChange.Subscribe([&](bool, bool) { ++writes; });
    const auto row = [&](const std::function<void(UISettingElement&)>& bind) -> UISettingElement& {
        return SpawnWith<UISettingElement>([&](UISettingElement& element) {
            element.slider = element.GetNode().Add<Slider>();
            bind(element);
        });
    };
    UISettingElement& volumeRow = row([&](UISettingElement& element) {
        element.floatValue = &volume;
        element.intValue = &tier;  // the number comes first
        auto& mixer = element.GetNode().Add<SettingAudioMixerElement>();
        mixer.volumeParameterName = "Music";
        mixer.volumeSO = &volume;
        mixer.volumeToMixerCurve = Curve::Linear({{0, 0}, {1, 1}});
    });
    UISettingElement& tierRow = row([&](UISettingElement& element) { element.intValue = &tier; });
    UISettingElement& flagRow = row([&](UISettingElement& element) { element.boolValue = &vibration; });
    RunFrames(1);

    tierRow.OnValueChange(0);  // the slider has not been loaded yet
    for (UISettingElement* element : {&volumeRow, &tierRow, &flagRow}) element->Initialize();
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(tierRow.slider->MaxValue(), 2);
    EXPECT_EQ(tierRow.slider->Value(), 1);
    EXPECT_EQ(flagRow.slider->Value(), 1);

    // The slider's fraction is rounded to a whole tier: 0.4 drops to 0, 1.5 rises to 2, and 2.5
    // also ends at 2, the largest tier allowed.
    for (const auto& [slid, stored] : {std::pair{1.5f, 2}, {2.5f, 2}, {0.4f, 0}}) {
        tierRow.OnValueChange(slid);
        EXPECT_EQ(tier.Value(), stored) << slid;
    }
    for (const auto& [slid, on] : {std::pair{0.5f, true}, {0.49f, false}}) {
        flagRow.OnValueChange(slid);
        EXPECT_EQ(vibration.Value(), on) << slid;
    }
    volumeRow.OnValueChange(1);
    EXPECT_EQ(Service<AudioMixer>().Volume("Music"), 0);
    // Only the float of this row is written. The tier keeps the 0 stored by sliding to 0.4; a
    // second write would have made it 1.
    EXPECT_EQ(tier.Value(), 0);

    writes = 0;
    volumeRow.ResetToDefault();
    // A reset raises no onValueChange, yet slider, preference and mixer must all end at the
    // default. For 0.25 the level is -80 + 0.25 * 80 = -60.
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(volumeRow.slider->Value(), 0.25f);
    EXPECT_EQ(Prefs().GetFloat("Volume"), 0.25f);
    EXPECT_NEAR(Service<AudioMixer>().Volume("Music"), -60, 1e-3f);
}

// Sets up a share button and a fake platform but no ScreenCapture, so each test decides when a
// capture becomes possible.
class ScoreShareTest : public WorldTest {
protected:
    struct Screen final : ScreenCapture {
        std::vector<std::uint8_t> CapturePng() override { return {'P', 'N', 'G'}; }
    };

    struct ShareSheet final : ScoreSharePlatform {
        TemporaryFolder cache;
        std::vector<std::string> files;

        std::string CachePath() const override { return cache.Path(); }
        void Open(const std::string& filePath, const std::string&) override { files.push_back(filePath); }
    };

    // Counts the age back from the world's clock, not the machine's, so that it agrees with the
    // time the test world reports.
    std::string WriteAged(const std::string& name, int hours) {
        const std::string path = sheet.cache / ("ScoreShares/" + name);
        ReplaceFile(path, "old");
        const auto sinceEpoch = std::chrono::seconds(std::llround(clock.UtcNow().AddHours(-hours).ToUnixSeconds()));
        std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(sinceEpoch)));
        return path;
    }

    ShareSheet& sheet = world.Provide<ScoreSharePlatform, ShareSheet>();
    UIScoreShare& share =
        SpawnWith<UIScoreShare>([](UIScoreShare& button) { button.page = AddCanvas(button.GetNode(), "Page"); });
};

TEST_F(ScoreShareTest, SharesOnePictureForTwoTapsAndClearsOutOnlyItsOwnOldOnes) {
    world.Provide<ScreenCapture, Screen>();
    // The ages lie on either side of the clean-up limit: 25 hours goes, 23 stays. The holiday
    // picture is just as old as the first and is spared by its name.
    const std::string stale = WriteAged("Tulvarin-0123456789abcdef0123456789abcdef.png", 25);
    const std::string fresh = WriteAged("Tulvarin-00000000000000000000000000000000.png", 23);
    const std::string foreign = WriteAged("Holiday.png", 25);

    share.Share();
    share.Share();
    RunFrames(2);
    ASSERT_THAT(sheet.files, ElementsAre(testing::MatchesRegex(R"(.*/ScoreShares/Tulvarin-[0-9a-f]{32}\.png)")));
    EXPECT_EQ(ReadFile(sheet.files[0]), "PNG");
    EXPECT_TRUE(!ReadFile(stale) && ReadFile(fresh) && ReadFile(foreign));
}

TEST_F(ScoreShareTest, AnEntryThatCannotBeExaminedStopsNoShareAndOnlyTheGamesOwnNamesAreCleared) {
    world.Provide<ScreenCapture, Screen>();
    const std::string folder = sheet.cache / "ScoreShares";
    const std::string loop = folder + "/Tulvarin-ffffffffffffffffffffffffffffffff.png";
    std::filesystem::create_directories(folder);
    // A link to itself cannot be resolved, so examining its target fails. Its name fits the
    // pattern of a shared picture, so the name gives no reason to skip it.
    std::filesystem::create_symlink(loop, loop);
    // All three are past the age limit, so only their names can spare them: no digits, too few
    // digits, and capitals instead of lowercase hex.
    const std::string lookalikes[] = {WriteAged("Tulvarin-.png", 25), WriteAged("Tulvarin-1234.png", 25),
                                      WriteAged("Tulvarin-0123456789ABCDEF0123456789ABCDEF.png", 25)};
    // What a kill left halfway through a write, in the names of earlier versions and of this one.
    const std::string leftovers[] = {
        WriteAged("Tulvarin-0123456789abcdef0123456789abcdef.png.tmp", 0),
        WriteAged("Tulvarin-0123456789abcdef0123456789abcdef.png.tmp-00ff00ff00ff00ff", 0)};

    for (int share = 1; share <= 2; ++share) {
        this->share.Share();
        RunFrames(2);
        EXPECT_EQ(sheet.files.size(), share);
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    for (const std::string& lookalike : lookalikes) EXPECT_TRUE(ReadFile(lookalike)) << lookalike;
    // These were written with an age of 0 hours, so unfinished files go by their name without
    // waiting for the age limit.
    for (const std::string& leftover : leftovers) EXPECT_FALSE(ReadFile(leftover)) << leftover;
}

TEST_F(ScoreShareTest, CanBeTriedAgainAfterAFailureButNotOnAHiddenPage) {
    // With no ScreenCapture provided this ends in an error, and it must not leave the button
    // blocked, or the retry below would do nothing.
    share.Share();
    RunFrames(1);
    EXPECT_EQ(TakeErrors().size(), 1u);

    world.Provide<ScreenCapture, Screen>();
    share.Share();
    RunFrames(1);
    share.Share();
    // The page is hidden after the tap but before the frame that does the work, so the pending
    // share is dropped and the count stays at 1.
    share.page->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(sheet.files.size(), 1u);
}

}  // namespace
