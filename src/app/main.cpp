/*
 * Starts the program: the arguments become Options, and then either a reply is printed or a game
 * is played until something asks to quit. Play sets up the folders, the lock, the window and the
 * game in that order, and each step leans on the ones before it. What is thrown on the way reaches
 * the handler of main, which logs it and returns a failing status.
 */
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "app/graphics_capture.h"
#include "app/user_folders.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/platform/desktop_window.h"
#include "engine/platform/haptics.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/render/graphics.h"

namespace {

constexpr const char* usage = R"(Usage: tulvarin [--size WxH] [--verbose]

  --size WxH   the window's size in pixels, such as 540x960
  --verbose    print the whole log, not only its warnings and errors
  --help       show this text
  --version    show the version

The left mouse button is your finger. Drag with the right button held to turn, or hold
A and D or the arrow keys; with Shift they turn slowly. Escape closes a window, or pauses a round.
Progress is kept in $XDG_DATA_HOME/tulvarin, by default ~/.local/share/tulvarin.
)";

struct Options {
    std::optional<PixelSize> size;
    bool verbose = false;
    std::string reply;  // printed in place of playing
};

// Reads the whole list even after --help, so an unknown option behind it still throws. With both
// --help and --version, the later one sets the reply.
Options ParseOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (option == "--help") {
            options.reply = usage;
        } else if (option == "--version") {
            options.reply = "Tulvarin " TULVARIN_VERSION "\n";
        } else if (option == "--verbose") {
            options.verbose = true;
        } else if (option == "--size") {
            // The step to the next argument keeps the loop from reading the size as an option.
            // When --size comes last, an empty text is parsed in place of reading past the end.
            options.size = PixelSize::Parse(++i < arguments.size() ? arguments[i] : "");
            if (!options.size) throw FatalError("--size needs a size such as 540x960, each side from 64 to 8192.");
        } else {
            throw FatalError(fmt::format("Unknown option \"{}\". Try --help.", option));
        }
    }
    return options;
}

/// A second game on the same folder would overwrite the first one's progress, so it ends before it writes anything.
DataFolderLock LockForThisRun(const std::string& folder) try {
    return DataFolderLock(folder);
} catch (const FatalError& error) {
    // The box comes before the rethrow, which still lets main log the error and fail.
    ShowErrorBox("Tulvarin", error.what());
    throw;
}

/// The cache holds only the score pictures, so a game that can save never refuses to start for want of one.
std::string CacheFolder(const std::string& dataFolder) try {
    return UserFolder("XDG_CACHE_HOME", ".cache");
} catch (const FatalError&) {
    return dataFolder + "/cache";
}

void ShowIcon(DesktopWindow& window) {
    constexpr int side = 128;
    const Bitmap icon = Bitmap::FromSvg(ReadAsset("sprites/app_icon.svg"), side, side);
    window.SetIcon({icon.width, icon.height}, std::as_bytes(std::span(icon.pixels)));
}

void Play(std::optional<PixelSize> size) {
    const std::string dataFolder = UserFolder("XDG_DATA_HOME", ".local/share");
    const DesktopSettings folders{.dataFolder = dataFolder, .cacheFolder = CacheFolder(dataFolder)};
    // Locals go in reverse order, so the game is destroyed before the window it draws into, and
    // the folder stays locked until both are gone.
    const DataFolderLock lock = LockForThisRun(folders.dataFolder);
    DesktopWindow window("Tulvarin", size);
    ShowIcon(window);

    const SystemTimeSource clock;
    Game game(clock, std::random_device()(), folders);
    World& world = game.world;
    game.StartDrawing(window.Fit());
    // Graphics is looked up at each capture, not when the service is provided.
    world.Provide<ScreenCapture, GraphicsCapture>([] { return Service<Graphics>().Capture(); });
    world.Service<Audio>().OpenDevice();
    world.Service<Haptics>().OpenDevice();

    // The fit is asked for anew at each call, so that a resized window is followed.
    const std::function<void()> draw = [&] { game.Draw(window.Fit()); };
    // Events are pumped before the first step and again after each picture, so a quit among them
    // ends the loop without another step.
    for (window.PumpEvents(world); !world.IsQuitRequested(); window.PumpEvents(world)) {
        world.Step(draw);
        window.Present();
    }
    world.NotifyQuit();
}

}  // namespace

int main(int count, char** arguments) try {
    TuneAllocatorForDrawing();
    // The first argument is the program's own name.
    const Options options = ParseOptions(std::span(arguments, count).subspan(1));
    // A player who starts the game from a terminal wants to hear only of what went wrong.
    if (!options.verbose) Log::PrintFrom(LogLevel::Warning);
    if (options.reply.empty()) {
        Play(options.size);
    } else {
        // Passed as an argument, so that braces in the text would not be read as format fields.
        fmt::print("{}", options.reply);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Write(LogLevel::Error, error.what());
    return EXIT_FAILURE;
}
