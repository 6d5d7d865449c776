#include "frontend/credits/ui_score_share.h"

#include <chrono>
#include <filesystem>

#include "engine/core/files.h"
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

/// Returns the new file's path.
std::string SaveScreenshot(const std::vector<std::uint8_t>& png) {
    const fs::path folder = fs::path(Service<ScoreSharePlatform>().CachePath()) / "ScoreShares";
    fs::create_directories(folder);
    DeleteOldScreenshots(folder);
    const fs::path path = folder / fmt::format("{}{}{}", filePrefix, NewUniqueId(), fileSuffix);
    ReplaceFile(path, {reinterpret_cast<const char*>(png.data()), png.size()});
    return path;
}

}  // namespace

void UIScoreShare::Share() {
    if (!capturing.IsRunning() && IsPageShowing()) capturing = StartRoutine(CaptureAndShare());
}

Routine UIScoreShare::CaptureAndShare() {
    co_await EndOfFrame();
    if (!IsPageShowing()) co_return;
    const std::string path = SaveScreenshot(Service<ScreenCapture>().CapturePng());
    Service<ScoreSharePlatform>().Open(path, shareText);
}
