#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// A file that the game needs is missing or broken. The message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The full path of an asset such as "sprites/coin.svg", "fonts/…" or "sounds/…". The build gathers all assets, drawn,
/// unpacked and baked, in the folder `assets` beside the program's own. Throws `AssetError` when there is no such file.
std::string AssetPath(std::string_view name);

/// The bytes of an asset. Throws `AssetError` when it cannot be read.
std::string ReadAsset(std::string_view name);
