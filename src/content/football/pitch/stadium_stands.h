#pragma once

#include <vector>

#include "content/kits/form.h"

/// What surrounds the pitch: the advertising boards, the track behind them, the stands with their crowd, and the
/// floodlight masts. Everything is static and drawn in a few large pieces.
namespace stadium_stands {

/// The boards round the grass and the track between them and the stands.
Form Boards();
Form Track();
/// The four stands, meeting at the corners, each in pieces of at most 31 m along it, so that those out of view are
/// left out.
std::vector<Form> Stands();
/// A mast behind each corner.
Form Floodlights();

}  // namespace stadium_stands
