#include "frontend/credits/ui_score_share.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/platform/score_share_platform.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/unique_id.h"
#include "engine/scene/world.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view filePrefix = "Tulvarin-";
constexpr std::string_view fileSuffix = ".png";

constexpr std::size_t idLength = 32;  // hexadecimal digits, as `NewUniqueId` makes them

std::optional<DateTime> LastWriteTimeUtc(const fs::directory_entry& file) {
    std::error_code error;
    const auto written = file.last_write_time(error);
    if (error) return std::nullopt;
    const auto sinceEpoch = std::chrono::file_clock::to_sys(written).time_since_epoch();
    return DateTime::FromUnixSeconds(std::chrono::duration<double>(sinceEpoch).count());
}

/// The length of "Tulvarin-", an id and ".png" at the start of `name`, or 0 when it does not start so.
std::size_t LengthOfOurName(std::string_view name) {
    if (!name.starts_with(filePrefix) || name.size() < filePrefix.size() + idLength + fileSuffix.size()) return 0;
    const std::string_view id = name.substr(filePrefix.size(), idLength);
    const bool isId = std::ranges::all_of(id, [](char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
    const std::size_t length = filePrefix.size() + idLength + fileSuffix.size();
    return isId && name.substr(filePrefix.size() + idLength).starts_with(fileSuffix) ? length : 0;
}

/// A picture is kept for a day, since whoever it was shared with may read it late. One that a kill left half written
/// goes at once. An entry that cannot be examined is passed over.
void DeleteOldScreenshots(const fs::path& folder) {
    const DateTime cutoff = Time().UtcNow().AddDays(-1);
    std::error_code error;
    for (fs::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
        const std::string name = file->path().filename();
        const std::size_t length = LengthOfOurName(name);
        std::error_code skipped;
        if (length == 0 || !file->is_regular_file(skipped)) continue;
        const bool isPicture = length == name.size();
        const bool isLeftover = !isPicture && name.substr(length).starts_with(".tmp");
        const auto written = LastWriteTimeUtc(*file);
        if (isLeftover || (isPicture && written && *written < cutoff)) fs::remove(file->path(), skipped);
    }
    if (error) Log::Warning("Old score pictures could not all be cleared: {}", error.message());
}

fs::path ScreenshotFolder() {
    return fs::path(Service<ScoreSharePlatform>().CachePath()) / "ScoreShares";
}

/// Returns the new file's path.
std::string SaveScreenshot(const std::vector<std::uint8_t>& png) {
    const fs::path folder = ScreenshotFolder();
    fs::create_directories(folder);
    DeleteOldScreenshots(folder);
    const fs::path path = folder / fmt::format("{}{}{}", filePrefix, NewUniqueId(), fileSuffix);
    ReplaceFile(path, {reinterpret_cast<const char*>(png.data()), png.size()});
    return path;
}

/// As the player would type it, below his home folder.
std::string ShortFolder(const fs::path& folder) {
    const std::string path = fs::absolute(folder).lexically_normal().string();
    const char* home = std::getenv("HOME");
    const std::string homePath = home && home[0] == '/' ? fs::path(home).lexically_normal().string() : "";
    const bool isBelowHome = !homePath.empty() && homePath != "/" && path.starts_with(homePath + "/");
    return isBelowHome ? "~" + path.substr(homePath.size()) : path;
}

/// A path reads from the left, even on a line that reads from the right.
std::string LeftToRight(const std::string& text) {
    constexpr std::string_view leftToRightMark = "\u200e";
    return fmt::format("{0}{1}{0}", leftToRightMark, text);
}

}  // namespace

void UIScoreShare::OnDisable() {
    capturing.Stop();
    savedShowing.Stop();
    ShowSaved(false);
}

void UIScoreShare::Share() {
    if (!capturing.IsRunning() && IsPageShowing()) capturing = StartRoutine(CaptureAndShare());
}

Routine UIScoreShare::CaptureAndShare() {
    co_await EndOfFrame();
    if (!IsPageShowing()) co_return;
    const std::string path = SaveScreenshot(Service<ScreenCapture>().CapturePng());
    Service<ScoreSharePlatform>().Open(path, shareText);
    if (!Service<ScoreSharePlatform>().ShowsThePicture()) TellWhereSaved(ScreenshotFolder());
}

void UIScoreShare::TellWhereSaved(const std::string& folder) {
    if (!savedText) return;
    savedText->text = ReplaceAll(savedMessage, "{folder}", LeftToRight(ShortFolder(folder)));
    ShowSaved(true);
    savedShowing.Stop();
    savedShowing = Delay(*this, savedSeconds, [this] { ShowSaved(false); }, /*unscaled=*/true);
}

void UIScoreShare::ShowSaved(bool on) const {
    if (savedText) savedText->GetNode().Parent()->SetActive(on);
}
