#pragma once

#include <exception>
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

/// Runs a callback. An exception is logged and ends that callback only.
template <class Callback>
void RunGuarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
    }
}
