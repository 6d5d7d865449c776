#pragma once

#include "engine/ui/ui_rect.h"

/// The wallpaper, with a fort in the desert along its foot.
void AddTitleScenery(Node& page);

/// The emblem in its rays over the game's name and motto, 760 units high at a scale of 1. Returns the emblem.
UIRect& AddLogo(Node& page, Vec2 anchor, float scale = 1);
