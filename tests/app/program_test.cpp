// The real window and the real programs, on a display of the test's own.

#include <csignal>
#include <filesystem>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "drive/temporary_folder.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/platform/desktop_window.h"
#include "support/world_test.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;

// The folder of the test's own executable, so the programs are found beside it whatever the
// working directory is.
const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();

/// A shell command in the background. It is asked to end when this goes.
class Process {
public:
    explicit Process(const std::string& command) : id(fork()) {
        // The shell's `exec` replaces the shell with the command, so `id` names the program itself
        // and a signal reaches it directly. `_exit` ends a child whose `execl` failed without
        // running the test program's exit handlers.
        if (id == 0) _exit(execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr));
    }
    ~Process() { Terminate(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The exit status, or -1 when a signal ended it.
    int Wait() {
        int status = 0;
        // Clearing `id` first marks the child as collected, so a later `Terminate`, such as the
        // destructor's, sends no signal.
        return waitpid(std::exchange(id, 0), &status, 0) > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The test on `id` matters: `kill` with 0 would signal the test's own process group, and with
    // -1, from a failed fork, every process it may signal. A child that has already ended but was
    // not waited for still accepts the signal, and its own status is returned.
    int Terminate() { return id > 0 && kill(id, SIGTERM) == 0 ? Wait() : -1; }

private:
    pid_t id;
};

/// Other processes take their time, and more of it on a busy machine.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition) {
    // 6000 tries with 20 ms between them give a condition about two minutes before the test fails.
    for (int attempt = 0; attempt < 6000; ++attempt) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

class ProgramTest : public WorldTest {
protected:
    void StartDisplay() {
        const std::string numberFile = folder / "display";
        // Xvfb picks a free display number itself and writes it to its standard output, here the
        // file. With `-noreset` the server keeps its state when the last client leaves.
        display.emplace(fmt::format("Xvfb -displayfd 1 -noreset -screen 0 800x800x24 >{} 2>/dev/null", numberFile));
        // The closing newline shows that the number is complete; without this wait, half a number
        // could be read, or a display used before it is ready.
        ASSERT_TRUE(Eventually([&] { return ReadFile(numberFile).value_or("").ends_with('\n'); }));
        // Set in the test's own environment, so both a window opened here and the programs started
        // later use this display.
        setenv("DISPLAY", fmt::format(":{}", std::stoi(*ReadFile(numberFile))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);  // or the display would be given a bus of its own
    }

    /// Acts on the game's window, which it leaves as `%1`.
    static void Hand(const std::string& actions) {
        // `search --sync` blocks until a visible window of that name exists, so this may be called
        // right after a launch. Waiting for xdotool means the actions have been sent on return,
        // though the game may not have handled them yet.
        EXPECT_EQ(
            Process(fmt::format("xdotool search --sync --onlyvisible --name Tulvarin {} >/dev/null", actions)).Wait(),
            0);
    }

    std::string InSandbox(const std::string& command) const {
        // Saves and caches go to the temporary folder, which is where `Saved` looks, and the null
        // driver needs no sound device. `command` follows `env`, so it may begin with further
        // settings. Each run overwrites `output`.
        return fmt::format("env XDG_DATA_HOME={0} XDG_CACHE_HOME={0} ALSOFT_DRIVERS=null {1} >{0}/output 2>&1",
                           folder.Path(), command);
    }
    std::string Output() const { return ReadFile(folder / "output").value_or(""); }
    std::string Saved() const { return ReadFile(folder / "tulvarin/preferences.json").value_or(""); }

    TemporaryFolder folder;
    // Declared after `folder` and so destroyed before it: the display server ends while the folder
    // it writes to is still there.
    std::optional<Process> display;
    const std::string game = programs / "tulvarin";
    const std::string drive = programs / "tulvarin-drive";
};

TEST_F(ProgramTest, TheWindowTakesClicksAndKeysAndFollowsItsSize) {
    StartDisplay();
    DesktopWindow window("Tulvarin", PixelSize{270, 480});
    const Input& input = Service<Input>();
    // The window lives in this process, so its events must be pumped and a frame run before each
    // look at the input.
    const auto pumpUntil = [&](const std::function<bool()>& condition) {
        return Eventually([&] {
            window.PumpEvents(world);
            RunFrames(1);
            return condition();
        });
    };

    Hand("windowfocus --sync %1 mousemove --window %1 100 120 mousedown 1 keydown d");
    ASSERT_TRUE(pumpUntil([&] { return input.IsHeld(Key::D) && !input.Pointers().empty(); }));
    // The screen is 1080 wide for 270 pixels, four units a pixel, and y counts from the bottom:
    // 100 * 4 = 400 and (480 - 120) * 4 = 1440.
    EXPECT_THAT(input.Pointers()[0].position, IsNear(Vec2{400, 1440}, 0.1f));

    // A hand on a mouse is never quite still, and a drift this small must not spoil a shot.
    Hand("mousemove --window %1 102 121 mouseup 1");
    ASSERT_TRUE(pumpUntil([&] { return input.Pointers()[0].releasedThisFrame; }));
    // The drift of 2 and 1 pixels would be 8 and 4 units, yet the release is reported exactly
    // where the press was.
    EXPECT_EQ(input.Pointers()[0].position, input.Pointers()[0].pressPosition);

    // The right button turns by its drag, and is no finger. The window is a quarter of the screen's width.
    Vec2 dragged;
    Hand("mousedown 3 mousemove_relative --sync -- 40 5 mousemove_relative --sync -- 20 0 mouseup 3");
    EXPECT_TRUE(pumpUntil([&] {
        // Summed over frames, as the two motions may arrive in different ones. They add up to 60
        // pixels across and 5 down, which is 240 and -20 units.
        dragged += input.TurningDrag();
        return dragged.x >= 240;
    }));
    EXPECT_THAT(dragged, IsNear(Vec2{240, -20}, 0.1f));
    EXPECT_TRUE(input.Pointers().empty());

    // Turned by the drag while the left button is down, the finger stays where it went down, as it would on a phone
    // that turns; afterwards it moves on from there.
    Hand("mousemove --window %1 100 120 mousedown 1");
    ASSERT_TRUE(pumpUntil([&] { return !input.Pointers().empty(); }));
    Hand("mousedown 3 mousemove_relative --sync -- 30 0 mousemove_relative --sync -- 20 0 mouseup 3");
    ASSERT_TRUE(pumpUntil([&] {
        dragged += input.TurningDrag();
        // `dragged` still holds the first 240; another 30 + 20 pixels add 200.
        return dragged.x >= 440;
    }));
    Hand("mousemove_relative --sync -- 0 10");
    ASSERT_TRUE(pumpUntil([&] { return input.Pointers()[0].position.y < 1400; }));
    EXPECT_THAT(input.Pointers()[0].position, IsNear(Vec2{400, 1400}, 0.1f));
    Hand("mouseup 1");
    ASSERT_TRUE(pumpUntil([&] { return input.Pointers()[0].releasedThisFrame; }));

    Hand("windowsize %1 700 400");
    // The width stays 1080 in a window wider than it is tall, but the height is 1440 and not the
    // 617 that the window's own shape would give.
    EXPECT_TRUE(pumpUntil([&] { return world.screenSize == Vec2{1080, 1440}; }));
}

TEST_F(ProgramTest, TheGameSavesWhenItIsToldToEnd) {
    StartDisplay();
    // Both launches share one folder, so the second can only count to 2 if the first saved its 1
    // when told to end.
    for (int launch : {1, 2}) {
        Process running(InSandbox(game + " --size 180x320"));
        // This log line is the sign that the game is up. It is a warning, so it appears without
        // `--verbose` too.
        ASSERT_TRUE(Eventually([&] { return Output().find("[AdManager]") != std::string::npos; })) << Output();
        Hand("windowsize %1 300 300");
        // Zero means that the game caught the signal and left by itself; being killed by it would
        // give -1.
        EXPECT_EQ(running.Terminate(), 0) << Output();
        EXPECT_THAT(Saved(), HasSubstr(fmt::format("\"Lunch Game Number\": {}", launch)));
        // The next shell empties this file only once it runs, and until then the wait above could
        // find the previous launch's line.
        fs::remove(folder / "output");
    }
}

TEST_F(ProgramTest, TheTerminalHearsOnlyOfTroubleUnlessAskedForMore) {
    StartDisplay();
    for (const bool verbose : {false, true}) {
        // A reminder that fell due while the game was closed is logged as information on the first frame.
        ReplaceFile(folder / "tulvarin/notifications.json",
                    R"({"scheduled": [{"id": 7, "title": "T", "text": "B", "fireTime": "2001-01-01T00:00:00Z"}]})");
        Process running(InSandbox(game + (verbose ? " --verbose" : "") + " --size 180x320"));
        ASSERT_TRUE(Eventually([&] { return Output().find("[AdManager]") != std::string::npos; })) << Output();
        // Once the reminder has left the file it has been dealt with, so its absence from the
        // quiet log is not just a matter of looking too early.
        ASSERT_TRUE(Eventually(
            [&] { return ReadFile(folder / "tulvarin/notifications.json")->find("2001-01-01") == std::string::npos; }));
        EXPECT_EQ(running.Terminate(), 0) << Output();
        // Checked both ways: the line must be there with `--verbose` and must be missing without
        // it.
        EXPECT_EQ(Output().find("info: Notification 7: T B") != std::string::npos, verbose) << Output();
        EXPECT_THAT(Output(), HasSubstr("warning: [AdManager]"));
        fs::remove(folder / "output");
    }
}

TEST_F(ProgramTest, AbsoluteXdgFoldersServeWithoutHome) {
    StartDisplay();
    // The inner `env` runs after the sandbox's settings, so `HOME` goes while both XDG folders
    // stay.
    Process running(InSandbox("env -u HOME " + game + " --size 180x320"));
    ASSERT_TRUE(Eventually([&] { return Output().find("[AdManager]") != std::string::npos; })) << Output();
    EXPECT_EQ(running.Terminate(), 0) << Output();
    EXPECT_THAT(Saved(), HasSubstr("\"Lunch Game Number\": 1"));
}

TEST_F(ProgramTest, AnAbsoluteDataFolderServesWithoutHomeOrACacheFolder) {
    StartDisplay();
    // This also takes away the cache folder that `InSandbox` has just set, leaving the data folder
    // as the only one named.
    Process running(InSandbox("env -u HOME -u XDG_CACHE_HOME " + game + " --size 180x320"));
    ASSERT_TRUE(Eventually([&] { return Output().find("[AdManager]") != std::string::npos; })) << Output();
    EXPECT_EQ(running.Terminate(), 0) << Output();
    EXPECT_THAT(Saved(), HasSubstr("\"Lunch Game Number\": 1"));
}

TEST_F(ProgramTest, WhatCannotStartSaysWhyInOneLine) {
    // Each command is placed after `env`, so it may open with `-u` options and assignments that
    // override the sandbox's. The second of each pair is a word that the error must contain.
    const std::pair<std::string, const char*> cases[] = {
        {game + " --sise", "--sise"},
        {game + " --size 540", "--size"},
        {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/ " + game, "display"},
        {"SDL_VIDEODRIVER=dummy " + game, "OpenGL"},
        {"-u XDG_DATA_HOME HOME=relative " + game, "HOME"},
        {drive + " no-such-script", "no-such-script"},
    };
    for (const auto& [command, reason] : cases) {
        EXPECT_EQ(Process(InSandbox("env " + command)).Wait(), 1) << command;
        // The pattern has to match the whole output, so a warning before the error or a second
        // line after it fails the case.
        EXPECT_THAT(Output(), MatchesRegex(fmt::format("error: [^\n]*{}[^\n]*\n", reason)));
    }
}

TEST_F(ProgramTest, AMissingFontEndsTheGameAndIsNamed) {
    fs::create_directories(folder / "bin");
    fs::create_directories(folder / "assets");
    fs::copy(drive, folder / "bin");
    // Links every entry of the real assets except the fonts, laid out beside `bin` as the real
    // ones are beside the programs' folder.
    for (const auto& assets : fs::directory_iterator(programs.parent_path() / "assets")) {
        const std::string name = assets.path().filename();
        if (name != "fonts") fs::create_symlink(assets, folder / ("assets/" + name));
    }
    EXPECT_EQ(Process(InSandbox(folder / "bin/tulvarin-drive /dev/null")).Wait(), 1);
    // Warnings may come first, but the output must end with a single error line that names the
    // font.
    EXPECT_THAT(Output(), MatchesRegex("(warning: [^\n]*\n)*error: [^\n]*Vazirmatn[^\n]*\n"));
}

TEST_F(ProgramTest, TheDriverAnswersEveryLineAndNamesTheBadOnes) {
    ReplaceFile(folder / "script", "# a comment\nwait soon\nfly\nwait 0.1 # another\ntap \"No Such Button\"\n");
    // One failed line is enough for status 1, although the script runs on to its end.
    EXPECT_EQ(Process(InSandbox(fmt::format("{} --no-render {}", drive, folder / "script"))).Wait(), 1);
    // The answers must come in the script's order: two errors, then the good `wait`, then the
    // button that is not found.
    EXPECT_THAT(Output(), testing::ContainsRegex(
                              R"("ok":false,"error":"wait soon: .*"error":"fly: .*"ok":true.*No Such Button)"));
}

TEST_F(ProgramTest, AFileThatWouldLookLikeAFirstLaunchDoesNotWipeTheProgress) {
    const std::string launch =
        InSandbox(fmt::format("{} --no-render --data-dir {} /dev/null", drive, folder / "tulvarin"));
    ReplaceFile(folder / "tulvarin/preferences.json", R"({"Lunch Game Number": 1, "Coins": 70})");
    // A run on a sound file comes first, taking the count from 1 to 2 and giving the game progress
    // to fall back on.
    Process(launch).Wait();
    int launches = 2;
    for (const char* damaged :
         {R"({"Lunch Game Number": "2", "Coins": 70})", R"({"Coins": 70})", R"({"Lunch Game Number": 0})", "{}"}) {
        ReplaceFile(folder / "tulvarin/preferences.json", damaged);
        EXPECT_EQ(Process(launch).Wait(), 0) << damaged;
        // The last two files hold no coins, so the 70 must come from somewhere other than the
        // damaged file. The count goes on as 3, 4, 5 and 6, never back to 1.
        EXPECT_THAT(Saved(), testing::AllOf(HasSubstr("\"Coins\": 70"),
                                            HasSubstr(fmt::format("\"Lunch Game Number\": {}", ++launches))))
            << damaged;
    }
}

TEST_F(ProgramTest, ASecondGameOnTheSameFolderSaysSoAndLeavesTheFirstOnesProgressWhole) {
    StartDisplay();
    ReplaceFile(folder / "tulvarin/preferences.json", R"({"Lunch Game Number": 4, "Coins": 1115})");
    Process first(InSandbox(game + " --size 180x320"));
    ASSERT_TRUE(Eventually([&] { return Saved().find("\"Lunch Game Number\": 5") != std::string::npos; })) << Output();
    // Each mode's tasks of the day may follow in a flush of their own: the first game has settled once its file
    // stays as it is for a while.
    std::string saved = Saved();
    // Settled means that two readings half a second apart are equal; `saved` then holds the
    // content that the second game must not change.
    ASSERT_TRUE(Eventually([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const std::string before = std::exchange(saved, Saved());
        return before == saved;
    })) << Output();

    // Drawing offscreen, the second shows its message in the log alone, where a player would also be shown a box.
    const std::string secondOutput = folder / "second";
    // Written out instead of using `InSandbox`, as the second game shares the folders but must not
    // overwrite the first one's `output`.
    Process second(
        fmt::format("env -u DISPLAY SDL_VIDEODRIVER=offscreen XDG_DATA_HOME={0} XDG_CACHE_HOME={0} "
                    "ALSOFT_DRIVERS=null {1} >{2} 2>&1",
                    folder.Path(), game, secondOutput));
    const auto hasAnswered = [&] { return ReadFile(secondOutput).value_or("").find("error:") != std::string::npos; };
    // A changed save also ends the wait, so a second game that does start fails the checks below
    // without using up the two minutes.
    EXPECT_TRUE(Eventually([&] { return hasAnswered() || Saved() != saved; }));
    // A game that answered ends by itself and is only waited for; one that is still running has to
    // be told to end.
    EXPECT_EQ(hasAnswered() ? second.Wait() : second.Terminate(), 1);
    EXPECT_THAT(ReadFile(secondOutput).value_or(""), MatchesRegex("error: [^\n]*already running[^\n]*\n"));
    EXPECT_EQ(Saved(), saved);

    EXPECT_EQ(first.Terminate(), 0) << Output();
    // The first game still saves on its way out, with its count at 5 and its coins intact.
    EXPECT_THAT(Saved(), testing::AllOf(HasSubstr("\"Lunch Game Number\": 5"), HasSubstr("\"Coins\": 1115")));
}

}  // namespace
