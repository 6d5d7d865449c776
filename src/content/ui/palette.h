#pragma once

#include "engine/math/color.h"

/// The colours of the interface. The drawings in `assets/sprites` use the same ones.
namespace palette {
inline constexpr Color ink = Rgb(0x1b1f3a);
inline constexpr Color button = Rgb(0x4a5cb8);
inline constexpr Color gold = Rgb(0xffd23e);
inline constexpr Color go = Rgb(0x45c24c);
inline constexpr Color danger = Rgb(0xef4444);
inline constexpr Color text = Rgb(0xffffff);
inline constexpr Color quietText = Rgb(0xcfd6ff);
// Lighter than `go` and `danger`, to be read on a panel.
inline constexpr Color gainText = Rgb(0x8cf06a);
inline constexpr Color lossText = Rgb(0xff7d6e);
inline constexpr Color shadow = Rgb(0x0c0e22, 0.45f);
/// Dims whatever lies behind a window.
inline constexpr Color backdrop = Rgb(0x0c0e22, 0.8f);
}  // namespace palette
