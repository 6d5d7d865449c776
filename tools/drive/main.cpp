/*
 * Runs a script of commands against one Driver and prints the answers as JSON, one after another.
 * main parses the options, Run picks the file or the standard input, and RunScript feeds it line
 * by line to RunCommand. Bad options and unreadable scripts are thrown as FatalError, which main
 * logs and turns into a failing exit code. Outside the address sanitizer, malloc is replaced by
 * one that counts its calls.
 */
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/storage/preferences.h"

// Counting at malloc also catches what the libraries allocate. The sanitizers bring a malloc of their own.
#if !__has_feature(address_sanitizer)
extern "C" void* __libc_malloc(std::size_t size);
// Takes the place of the C library's malloc for the whole process and passes on to glibc's own.
// Nothing in here may allocate, or it would call itself without end.
extern "C" void* malloc(std::size_t size) noexcept {
    ++allocationCount;
    return __libc_malloc(size);
}
#endif

namespace {

constexpr const char* usage =
    "Usage: tulvarin-drive [--data-dir DIR] [--seed N] [--size WxH] [--utc 2026-12-26T12:00:00Z] [--no-render] [--window] "
    "SCRIPT";

struct Options {
    DriverSettings settings;
    std::string script;  // "-" is the standard input
    bool wantsHelp = false;
};

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    // The whole text must be a number: "12x" stops at the x and is refused, as are an empty text,
    // "-1" and anything beyond 64 bits.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    return error == std::errc{} && end == text.end() ? std::optional(seed) : std::nullopt;
}

Options ParseOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Moves i on to the option's value, so the loop's own step then lands on the next option.
        // In "--seed 7 run.txt" i goes from 0 to 1 here and to 2 in the loop. The option's name
        // was taken before, so the message still names the option and not its value.
        const auto value = [&](auto parse) {
            const auto parsed = ++i < arguments.size() ? parse(arguments[i]) : std::nullopt;
            if (!parsed) throw FatalError(fmt::format("{} has a bad value, or none. {}", option, usage));
            return *parsed;
        };
        if (option == "--data-dir") {
            options.settings.dataFolder = value([](const char* text) { return std::optional<std::string>(text); });
        } else if (option == "--seed") {
            options.settings.seed = value(ParseSeed);
        } else if (option == "--size") {
            options.settings.size = value(PixelSize::Parse);
        } else if (option == "--utc") {
            options.settings.utc = value(DateTime::Parse);
        } else if (option == "--no-render") {
            options.settings.render = false;
        } else if (option == "--window") {
            options.settings.window = true;
        } else if (option == "--help") {
            options.wantsHelp = true;
        } else if (option.starts_with("--") || !options.script.empty()) {
            // Reached by an unknown option or a second script. A lone "-" has just one dash and
            // passes as the script.
            throw FatalError(fmt::format("Unexpected \"{}\". {}", option, usage));
        } else {
            options.script = option;
        }
    }
    return options;
}

/// False if a command failed.
bool RunScript(const DriverSettings& settings, std::istream& script) {
    Driver driver(settings);
    bool allOk = true;
    for (std::string line; std::getline(script, line);) {
        const Answer answer = RunCommand(driver, line);
        driver.FinishDrawing();  // a frame ends when its pixels are done
        // A failed command does not stop the script; it is only remembered for the exit code.
        allOk = allOk && answer.ok;
        // Frames run faster here than any disk. Whoever reads an answer may rely on the flushes before it.
        Prefs().WaitForDisk();
        // The flush of endl lets a program at the other end of a pipe read each answer before it
        // sends the next command.
        if (!answer.json.empty()) std::cout << answer.json << std::endl;
    }
    return allOk;
}

bool Run(const Options& options) {
    if (options.script == "-") return RunScript(options.settings, std::cin);
    if (options.script.empty()) throw FatalError(usage);
    std::ifstream file(options.script);
    // Opening a directory as a stream can succeed on Linux, so it is ruled out separately.
    if (!file || std::filesystem::is_directory(options.script)) {
        throw FatalError(fmt::format("The script \"{}\" cannot be read.", options.script));
    }
    return RunScript(options.settings, file);
}

}  // namespace

int main(int count, char** arguments) try {
    TuneAllocatorForDrawing();
    const Options options = ParseOptions(std::span(arguments, count).subspan(1));
    if (options.wantsHelp) {
        std::cout << usage << '\n';
        return EXIT_SUCCESS;
    }
    // An error in the log fails the run even when every command succeeded. The count is read after
    // Run, so it includes what the script logged.
    return Run(options) && Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    Log::Write(LogLevel::Error, error.what());
    return EXIT_FAILURE;
}
