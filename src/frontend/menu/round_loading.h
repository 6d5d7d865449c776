#pragma once

#include <string>

struct SoundSetting;

/// Whether the loading overlay exists. Logs an error when it does not.
bool CheckLoadingOverlay();

/// Leaves the menu for a round: with a new tip, time to read it, and a start button.
/// The overlay holds `startSound`, which would otherwise end with the menu a few frames later.
void LoadRound(const std::string& sceneName, SoundSetting& startSound);
