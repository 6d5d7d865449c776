/*
 * Finds assets by the place of the running program, and reads them whole, with an AssetError for
 * whatever cannot be had.
 */
#include "engine/core/assets.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/core/files.h"

std::string AssetPath(std::string_view name) {
    // Worked out once: a program at /game/bin/run has its assets in /game/assets.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    const auto path = folder / name;
    std::error_code ignored;
    // With an error code, a failed lookup counts as a missing file instead of throwing an error of
    // another type.
    if (!std::filesystem::is_regular_file(path, ignored)) {
        throw AssetError(fmt::format("The asset \"{}\" is missing from {}.", name, folder.string()));
    }
    return path;
}

std::string ReadAsset(std::string_view name) {
    std::optional<std::string> bytes = ReadFile(AssetPath(name));
    if (!bytes) throw AssetError(fmt::format("The asset \"{}\" cannot be read.", name));
    return std::move(*bytes);
}
