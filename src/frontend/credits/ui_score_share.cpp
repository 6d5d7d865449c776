#include "frontend/credits/ui_score_share.h"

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

DateTime LastWriteTimeUtc(const fs::directory_entry& file) {
    const auto sinceEpoch = std::chrono::file_clock::to_sys(file.last_write_time()).time_since_epoch();
    return DateTime::FromUnixSeconds(std::chrono::duration<double>(sinceEpoch).count());
}

/// A picture is kept for a day, since whoever it was shared with may read it late.
void DeleteOldScreenshots(const fs::path& folder) {
    const DateTime cutoff = Time().UtcNow().AddDays(-1);
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        const std::string name = file.path().filename();
        const bool isOurs = file.is_regular_file() && name.starts_with(filePrefix) && name.ends_with(fileSuffix);
        if (isOurs && LastWriteTimeUtc(file) < cutoff) fs::remove(file);
    }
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
