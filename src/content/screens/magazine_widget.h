#pragma once

#include "content/ui/sprites.h"
#include "modes/round/ui_magazine.h"

/// A five-round magazine and the count of spare ones, above the multiplier ring.
UIMagazine& AddMagazineWidget(Node& scene);

/// The counter of a magazine widget: a plate at `position` in its block, with `icon` beside the number.
void AddAmmoCounter(UIAmmoCounter& widget, Node& block, Vec2 position, Sprite icon);
/// The popup for ammunition won, which shows at `start` with `icon` and drops into the counter at `counter`.
void AddWonPopup(UIAmmoCounter& widget, Node& block, Vec2 start, Vec2 counter, Sprite icon);
