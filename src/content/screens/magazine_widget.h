#pragma once

#include "content/ui/sprites.h"
#include "modes/round/ui_magazine.h"

/// A magazine of `capacity` rounds and the count of spare ones, above the multiplier ring. Past five the rounds
/// stand closer, so that the body keeps its size.
UIMagazine& AddMagazineWidget(Node& scene, int capacity = 5);

/// The counter of a magazine widget: a plate at `position` in its block, with `icon` beside the number.
void AddAmmoCounter(UIAmmoCounter& widget, Node& block, Vec2 position, Sprite icon);
/// The popup for ammunition won, which shows at `start` with `icon` and drops into the counter at `counter`.
void AddWonPopup(UIAmmoCounter& widget, Node& block, Vec2 start, Vec2 counter, Sprite icon);
