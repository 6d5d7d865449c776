#pragma once

#include "modes/round/round_widget.h"

/// The canvas of the controls, shown only while the round is played.
class UIControl final : public RoundWidget<UIControl> {};
