#pragma once

#include <string>

class World;

struct DesktopSettings {
    std::string dataFolder;   // lasts between runs
    std::string cacheFolder;  // may be emptied at any time
    bool opensLinks = true;   // when off, links and shared pictures are only logged
};

/// Gives the world a desktop's stand-ins for the phone's notifications, sharing and links. Ads need none: a desktop
/// counts as a development build for them.
void InstallDesktopFacilities(World& world, const DesktopSettings& settings);
