#pragma once

#include <array>

#include "modes/round/say_lines.h"

/// Three phrases in a row, from the right, that arrive one after another once `delay` seconds have passed.
SayLines AddMotto(Node& parent, const Placement& placement, const std::array<const char*, 3>& phrases, float delay);
