/*
 * Exercises saved preferences against real files in a temporary folder: a test writes values
 * through a Preferences object, then damages, locks or interrupts the files and opens them again
 * to see what survived. Store and Stored are the two ends of that round trip, and each opens its
 * own Preferences, so a value passes between them only through the disk. The optional WriteGate is
 * called with the steps of a write and can refuse, delay or kill one. Several tests rely on a
 * Preferences object having its changes on disk once its scope ends, so the inner braces matter.
 */
#include "engine/storage/preference_file.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "drive/temporary_folder.h"
#include "engine/core/log.h"
#include "support/world_test.h"

using testing::AnyOf;
using testing::Pair;
using testing::SizeIs;

namespace {

class PreferenceFileTest : public testing::Test {
protected:
    // The kill loop takes its bound from this number, so a flush that gains a step needs a larger
    // one, or its last steps go untested.
    static constexpr int stepsInAFlush = 10;  // five for the file and five for its copy

    Preferences Open(WriteGate gate = {}) {
        return Preferences(OpenPreferenceFile({.folder = folder.Path(), .gate = std::move(gate)}));
    }

    /// Two values that belong together.
    void Store(int number, WriteGate gate = {}) {
        // Nothing here calls Save or OnSuspend: the object's end at the closing brace is what must
        // bring both values to the disk.
        Preferences preferences = Open(std::move(gate));
        preferences.SetInt("Coins", number);
        preferences.SetInt("Level", number);
    }

    // Both values come from one load, so a half-applied store would show up as a mixed pair such
    // as (2, 1).
    std::pair<int, int> Stored() {
        const Preferences preferences = Open();
        return {preferences.GetInt("Coins"), preferences.GetInt("Level")};
    }

    LogCapture log;
    TemporaryFolder folder;
    const std::string file = folder / "preferences.json";
};

TEST_F(PreferenceFileTest, ValuesComeBackWithTheirTypes) {
    {
        Preferences preferences = Open();
        preferences.SetInt("int", INT32_MIN);
        preferences.SetFloat("whole", 2);
        preferences.SetFloat("fraction", 0.1f);
        preferences.SetString("text", "\"سلام\"\n");
    }
    const Preferences preferences = Open();
    EXPECT_EQ(preferences.GetInt("int"), INT32_MIN);
    EXPECT_EQ(preferences.GetFloat("whole"), 2);
    EXPECT_EQ(preferences.GetFloat("fraction"), 0.1f);
    EXPECT_EQ(preferences.GetString("text"), "\"سلام\"\n");
    // A float that happens to be whole stays a float in the file: reading the 2 as an int gives
    // the default 7.
    EXPECT_EQ(preferences.GetInt("whole", 7), 7);
}

TEST_F(PreferenceFileTest, AStrangeValueReadsAsTheDefaultAndCostsNoOther) {
    // 99999999999 is beyond the int range and 1e300 beyond the float range. Coins comes last, so
    // it loads only if the strange values before it do not end the reading.
    ReplaceFile(file, R"({"a": null, "b": [1], "c": 99999999999, "d": 1e300, "e": true, "Coins": 5})");
    const Preferences preferences = Open();
    for (const char* key : {"a", "b", "c", "d", "e"}) EXPECT_EQ(preferences.GetInt(key, 7), 7) << key;
    EXPECT_EQ(preferences.GetFloat("d", 7), 7);
    EXPECT_EQ(preferences.GetInt("Coins"), 5);
}

TEST_F(PreferenceFileTest, AFailureOrAKillAtAnyStepLeavesTheOldValuesOrTheNew) {
    // The fast style forks at the death test itself, so the child keeps this fixture and works in
    // the same folder. The threadsafe style would run the test anew in a process with a fixture of
    // its own.
    GTEST_FLAG_SET(death_test_style, "fast");
    for (int failing = 0; failing < stepsInAFlush; ++failing) {
        Store(1);
        // The counter lives in the lambda and goes up with each call: with failing = 3, calls 0, 1
        // and 2 pass and the later ones are refused.
        Store(2, [step = 0, failing](WriteStep) mutable { return step++ < failing; });
        EXPECT_THAT(Stored(), AnyOf(Pair(1, 1), Pair(2, 2))) << failing;

        Store(1);
        // The same count, but the first step that would be refused ends the process from inside
        // the gate.
        const auto killer = [step = 0, failing](WriteStep) mutable { return step++ < failing || raise(SIGKILL) == 0; };
        EXPECT_EXIT(Store(2, killer), testing::KilledBySignal(SIGKILL), "");
        EXPECT_THAT(Stored(), AnyOf(Pair(1, 1), Pair(2, 2))) << failing;
    }
}

TEST_F(PreferenceFileTest, FlushesThatPileUpBehindASlowDiskOutliveAKill) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const auto flushAndDie = [this] {
        // pause() returns only after a signal handler has run, so the first write step blocks for
        // the rest of the child's life and the three saves pile up behind it.
        Preferences preferences = Open([](WriteStep) { return pause() == 0; });
        for (int number : {2, 3, 4}) {
            preferences.SetInt("Coins", number);
            preferences.Save();
        }
        raise(SIGKILL);
    };
    Store(1);
    EXPECT_EXIT(flushAndDie(), testing::KilledBySignal(SIGKILL), "");
    const std::string journal = folder / "preferences.journal";
    // An entry cut off in the middle, as a kill during an append would leave it. Loading has to
    // drop it and keep what came before: Coins is 4, not 9, and Level is still the 1 from the
    // first store.
    AppendToFile(journal, "\n{\"Coins\": 9");
    EXPECT_THAT(Stored(), Pair(4, 1));

    Store(5);
    EXPECT_THAT(Stored(), Pair(5, 5));
    // Once the file itself holds the 5, a journal left behind could lay its older 4 over it at the
    // next load.
    EXPECT_FALSE(ReadFile(journal));
}

TEST_F(PreferenceFileTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    Store(1);
    // Atomic because the gate runs on the writing thread while the test changes the flag.
    std::atomic<bool> diskFull = true;
    Preferences preferences = Open([&](WriteStep step) { return step != WriteStep::Write || !diskFull; });
    preferences.SetInt("Coins", 2);
    // The three suspends meet the same full disk, yet one warning is expected: the retries that
    // fail after it stay silent.
    for (int i = 0; i < 3; ++i) preferences.OnSuspend();
    EXPECT_THAT(log.warnings, SizeIs(1));
    // Stored reads the disk through a second object, while the first still holds the unsaved 2.
    EXPECT_THAT(Stored(), Pair(1, 1));

    diskFull = false;
    preferences.OnSuspend();
    EXPECT_THAT(Stored(), Pair(2, 1));
}

TEST_F(PreferenceFileTest, NothingIsWrittenUnlessSomethingChanged) {
    Store(1);
    std::atomic<int> steps = 0;
    // The gate lets each step through, so a count of zero means that no step was attempted, not
    // that one was refused.
    Store(1, [&](WriteStep) { return ++steps > 0; });
    EXPECT_EQ(steps, 0);
}

TEST_F(PreferenceFileTest, AnUnreadableFileIsSetAsideAndTheCopyLoaded) {
    Store(1);
    int round = 0;
    // A file cut after 12 characters, one of 40 zero bytes, an empty one, and valid JSON that is
    // not an object.
    for (const std::string& damage :
         {ReadFile(file)->substr(0, 12), std::string(40, '\0'), std::string(), std::string("[1]")}) {
        ReplaceFile(file, damage);
        ++round;
        // Round 1 finds (1, 1) in the copy. Store(2) then renews the file and its copy, so round 2
        // expects (2, 2), and so on.
        EXPECT_THAT(Stored(), Pair(round, round));
        Store(round + 1);
        // The number equals the round although the folder was opened twice since the damage, so
        // one damaged file is set aside once and earlier ones keep their names.
        EXPECT_EQ(ReadFile(file + ".unreadable-" + std::to_string(round)), damage);
    }
}

TEST_F(PreferenceFileTest, ALinkThatLeadsNowhereIsSetAsideLikeAnyUnreadableFile) {
    Store(1);
    std::filesystem::remove(file);
    std::filesystem::create_symlink("preferences.json", file);  // a loop
    {
        Preferences preferences = Open();
        EXPECT_EQ(preferences.GetInt("Coins"), 1);
        preferences.SetInt("Coins", 2);
        preferences.OnSuspend();
        // The new file has to take the place of the link; a write that went through the loop would
        // fail.
        EXPECT_FALSE(preferences.IsFailing());
    }
    EXPECT_THAT(Stored(), Pair(2, 1));
    // is_symlink looks at the link itself, not at what it leads to, so this shows that the link
    // was moved and not merely deleted.
    EXPECT_TRUE(std::filesystem::is_symlink(file + ".unreadable-1"));
}

TEST_F(PreferenceFileTest, AValueDamagedInsideAFileLoadsTheCopyInstead) {
    Store(1);
    const std::string good = *ReadFile(file);
    // One flipped bit, a coin count that became text, and one that no longer fits.
    int round = 0;
    for (const char* damaged : {"\"Coins\": 3", "\"Coins\": \"1\"", "\"Coins\": 2147483648"}) {
        std::string text = good;
        // Each replacement leaves valid JSON, so parsing alone would accept the text. 2147483648
        // is one more than the largest int.
        text.replace(text.find("\"Coins\": 1"), std::string_view("\"Coins\": 1").size(), damaged);
        ReplaceFile(file, text);
        EXPECT_THAT(Stored(), Pair(1, 1)) << damaged;
        // The values have to differ from the loaded ones, since storing equal values writes
        // nothing. Store(1) then restores the text that the next round damages.
        Store(2);
        EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", file, ++round)), text) << damaged;
        Store(1);
        EXPECT_EQ(ReadFile(file), good);
    }
}

TEST_F(PreferenceFileTest, AFileFromBeforeChecksumsLoadsAsItDidButCannotSpoilTheCopy) {
    const std::string backup = folder / "preferences.backup.json";
    ReplaceFile(file, R"({"Coins": 5, "Level": 5})");
    EXPECT_THAT(Stored(), Pair(5, 5));

    for (const char* strange : {R"("5")", "2147483648", "null"}) {
        // The doubled braces are fmt's escape for single ones; the second round writes {"Coins":
        // 2147483648, "Level": 5}.
        ReplaceFile(file, fmt::format(R"({{"Coins": {}, "Level": 5}})", strange));
        ReplaceFile(backup, R"({"Coins": 4, "Level": 4})");
        {
            Preferences preferences = Open();
            // With no checksum in the file, the strange value costs only itself: Coins falls back
            // to 0 instead of the copy's 4, and Level keeps its 5.
            EXPECT_EQ(preferences.GetInt("Coins"), 0) << strange;
            EXPECT_EQ(preferences.GetInt("Level"), 5) << strange;
            preferences.SetInt("Level", 6);
        }
        // Writing Level renewed the file, but the copy must keep the last good Coins, which the
        // loaded file could not supply.
        EXPECT_THAT(ReadFile(backup), testing::Optional(testing::HasSubstr("\"Coins\": 4"))) << strange;
        // Once the file that this version wrote has loaded, the copy follows it again.
        Store(7);
        EXPECT_THAT(ReadFile(backup), testing::Optional(testing::HasSubstr("\"Coins\": 7"))) << strange;
    }
}

TEST_F(PreferenceFileTest, FilesThatMayNotBeOpenedAreLeftAloneAndNothingIsWritten) {
    GTEST_FLAG_SET(death_test_style, "fast");
    Store(1);
    const std::string journal = folder / "preferences.journal";
    const auto files = [&] { return std::pair(ReadFile(file), ReadFile(folder / "preferences.backup.json")); };
    const auto before = files();
    for (const std::string& locked : {file, folder / "preferences.backup.json", journal}) {
        // The journal is removed at the end of each round, so it is written anew here for the
        // round that locks it.
        AppendToFile(journal, "\n{\"Coins\": 1, \"Level\": 1}");
        // Everyone may create and rename files in the folder, so only the mode of the locked file
        // stands in the child's way.
        chmod(folder.Path().c_str(), 0777);
        chmod(locked.c_str(), 0);
        const auto playAsAnotherUser = [&] {
            // The owner of the files may read anything, so the game runs as someone who may not.
            if (geteuid() == 0 && setresuid(65534, 65534, 65534) != 0) _exit(2);
            Preferences preferences = Open();
            preferences.SetInt("Coins", 2);
            preferences.OnSuspend();
            // Exit code 3 means that a value was loaded or that a change still waits to be
            // written; 2 means that the user could not be changed. _exit runs no destructors, so
            // the child does not take the shared temporary folder down with it.
            _exit(preferences.GetInt("Level") == 0 && !preferences.HasUnsavedChanges() ? 0 : 3);
        };
        EXPECT_EXIT(playAsAnotherUser(), testing::ExitedWithCode(0), "") << locked;
        // The mode has to be restored first, or files() could not read the locked file for the
        // comparison.
        chmod(locked.c_str(), 0600);
        EXPECT_EQ(files(), before) << locked;
        EXPECT_FALSE(std::filesystem::exists(locked + ".unreadable-1")) << locked;
        std::filesystem::remove(journal);
    }
}

TEST_F(PreferenceFileTest, NoWriteFollowsALinkOrSharesATemporaryFile) {
    const std::string victim = folder / "victim";
    ReplaceFile(victim, "keep");
    // Where earlier versions put their temporary file, and the journal, both linked elsewhere.
    std::filesystem::create_symlink(victim, file + ".tmp");
    std::filesystem::create_symlink(victim, folder / "preferences.journal");
    {
        // Two milliseconds a step keep the first write busy while the later saves arrive, which
        // brings the linked journal path into play.
        Preferences preferences = Open([](WriteStep) { return usleep(2000) == 0; });
        for (int number : {2, 3, 4}) {
            preferences.SetInt("Coins", number);
            preferences.Save();
        }
    }
    EXPECT_EQ(ReadFile(victim), "keep");
    EXPECT_EQ(Stored().first, 4);

    // Two writers of one file, as two games on one folder were.
    const auto writeMany = [&](char filler) {
        // Each content is one repeated letter of a fixed length, so a torn or mixed file would
        // match neither expected string.
        for (int i = 0; i < 200; ++i) ReplaceFile(file, std::string(20'000, filler));
    };
    std::jthread other([&] { EXPECT_NO_THROW(writeMany('a')); });
    EXPECT_NO_THROW(writeMany('b'));
    // Without the join the other thread could still be replacing the file during the read below.
    other.join();
    EXPECT_THAT(ReadFile(file), AnyOf(std::string(20'000, 'a'), std::string(20'000, 'b')));
}

class PreferenceFlushTest : public WorldTest {
protected:
    TemporaryFolder folder;
};

TEST_F(PreferenceFlushTest, ThePauseTheLossOfFocusASceneChangeAndTheQuitEachReachTheDisk) {
    world.Provide<Preferences>(OpenPreferenceFile({.folder = folder.Path()}));
    // Only the scene change is followed by WaitForDisk; the other three must have finished writing
    // by the time they return.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"pause", [&] { world.NotifyPause(true); }},
        {"loss of focus", [&] { world.NotifyFocus(false); }},
        {"scene change", [&] { LoadScene(), Prefs().WaitForDisk(); }},
        {"quit", [&] { world.NotifyQuit(); }},
    };
    int coins = 0;
    for (const auto& [moment, happen] : moments) {
        Prefs().SetInt("Coins", ++coins);
        happen();
        // A fresh object reads the folder. Coins counts 1, 2, 3, 4, so a moment that wrote nothing
        // leaves the previous number and fails under its own name.
        EXPECT_EQ(Preferences(OpenPreferenceFile({.folder = folder.Path()})).GetInt("Coins"), coins) << moment;
    }
}

}  // namespace
