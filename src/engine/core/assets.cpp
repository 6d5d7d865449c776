#include "engine/core/assets.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/core.h>

std::string AssetPath(std::string_view name) {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    const auto path = folder / name;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        throw AssetError(fmt::format("The asset \"{}\" is missing from {}.", name, folder.string()));
    }
    return path;
}

std::string ReadAsset(std::string_view name) {
    std::ifstream file(AssetPath(name), std::ios::binary | std::ios::ate);
    std::string bytes(file ? static_cast<std::size_t>(file.tellg()) : 0, '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        throw AssetError(fmt::format("The asset \"{}\" cannot be read.", name));
    }
    return bytes;
}
