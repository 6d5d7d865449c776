#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

/// A file that the game needs is missing or broken. The message names it.
class AssetError : public FatalError {
public:
    using FatalError::FatalError;
};

/// The full path of an asset such as "sprites/coin.svg", "fonts/…" or "sounds/…". The build gathers all assets, drawn,
/// unpacked and baked, in the folder `assets` beside the program's own. Throws `AssetError` when there is no such file.
std::string AssetPath(std::string_view name);

/// The bytes of an asset. Throws `AssetError` when it cannot be read.
std::string ReadAsset(std::string_view name);
