#pragma once

#include <functional>

#include "content/ui/windows.h"

/// Every setting on its slider, and a reset button; with `openCredits`, a button for that too. It also applies the
/// stored volumes when it wakes. The caller adds the close button.
Window AddSettingsWindow(Node& parent, std::function<void()> openCredits = {});
