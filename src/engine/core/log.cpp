/*
 * Counts errors, then sends each message to the newest capture or, with none, to standard error if
 * its level is high enough.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <set>
#include <utility>

namespace {

LogCapture* capture = nullptr;
int errorCount = 0;
LogLevel leastPrinted = LogLevel::Info;
std::set<std::string> warned;

}  // namespace

void Log::WarnOnce(const std::string& message) {
    if (warned.insert(message).second) Write(LogLevel::Warning, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++errorCount;
    if (capture) {
        // Indexed by level, so the order must match LogLevel: Info 0, Warning 1, Error 2.
        std::vector<std::string>* lines[] = {&capture->infos, &capture->warnings, &capture->errors};
        lines[static_cast<int>(level)]->emplace_back(message);
        return;
    }
    if (level < leastPrinted) return;
    constexpr const char* levelNames[] = {"info", "warning", "error"};
    // A closed or full standard error must not take the game down, so the result is ignored.
    std::fputs(fmt::format("{}: {}\n", levelNames[static_cast<int>(level)], message).c_str(), stderr);
}

void Log::PrintFrom(LogLevel least) {
    leastPrinted = least;
}

int Log::ErrorCount() {
    return errorCount;
}

// Captures nest, and must end in the reverse order of their start. Forgetting past warnings lets
// each capture see them anew.
LogCapture::LogCapture() : previous(std::exchange(capture, this)) {
    warned.clear();
}

LogCapture::~LogCapture() {
    capture = previous;
}
