#pragma once

#include "modes/round/ui_magazine.h"

/// A five-round magazine and the count of spare ones, above the multiplier ring.
UIMagazine& AddMagazineWidget(Node& scene);
