#pragma once

#include <string>

/// Whether the loading overlay exists. Logs an error when it does not.
bool CheckLoadingOverlay();

/// Leaves the menu for a round: with a new tip, time to read it, and a start button.
void LoadRound(const std::string& sceneName);
