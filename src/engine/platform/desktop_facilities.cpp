/*
 * Provides the desktop's services to a world. Sharing a picture goes through whichever `UrlOpener`
 * the world has, by way of a file URL, so the links setting governs both.
 */
#include "engine/platform/desktop_facilities.h"

#include <filesystem>

#include <SDL.h>

#include "engine/platform/file_notifications.h"
#include "engine/platform/score_share_platform.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/world.h"

namespace {

class SystemUrlOpener final : public UrlOpener {
public:
    void Open(const std::string& url) override {
        // A link that fails to open is logged, and the game carries on.
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
    }
};

std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    // Unsigned bytes keep each escape at two digits, even for the bytes above 127 in UTF-8. A
    // space becomes %20, while slashes stay, since they separate the folders. The path is made
    // absolute because a file URL has no working folder to start from.
    for (const unsigned char byte : std::filesystem::absolute(path).string()) {
        const bool plain = SDL_isalnum(byte) || std::string_view("/-._").find(byte) != std::string_view::npos;
        url += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return url;
}

/// A desktop has no share sheet, so the picture opens in the player's viewer, if he has one that SDL can reach.
class ViewerSharing final : public ScoreSharePlatform {
public:
    explicit ViewerSharing(std::string cacheFolder) : cacheFolder(std::move(cacheFolder)) {}

    std::string CachePath() const override { return cacheFolder; }

    void Open(const std::string& filePath, const std::string& message) override {
        Log::Info("Shared: {}", message);
        Service<UrlOpener>().Open(FileUrl(filePath));
    }

private:
    std::string cacheFolder;
};

}  // namespace

void InstallDesktopFacilities(World& world, const DesktopSettings& settings) {
    world.Provide<Notifications, FileNotifications>(settings.dataFolder + "/notifications.json");
    world.Provide<ScoreSharePlatform, ViewerSharing>(settings.cacheFolder);
    if (settings.opensLinks) world.Provide<UrlOpener, SystemUrlOpener>();
}
