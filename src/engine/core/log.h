#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

enum class LogLevel { Info, Warning, Error };

/// The game's log: one line a message, on standard error.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Warns the first time it meets a message: for bad input that would otherwise be reported every frame.
    static void WarnOnce(const std::string& message);
    static void Write(LogLevel level, std::string_view message);

    /// Lines below this level are counted and captured, but not printed. Everything is printed by default.
    static void PrintFrom(LogLevel least);

    /// Errors written since the program started.
    static int ErrorCount();
};

/// Collects the log, in place of standard error, for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    LogCapture* previous;
};

/// Something the game cannot go on without is wrong. It ends the program, with its message as the one line logged.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs a callback. Any exception but a `FatalError` is logged, ends that callback only, and makes the answer false.
template <class Callback>
bool RunGuarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
        return false;
    }
}
