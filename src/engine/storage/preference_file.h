#pragma once

#include "engine/core/files.h"
#include "engine/storage/preferences.h"

struct PreferenceFileSettings {
    std::string folder;
    /// A file whose values fail this test counts as unreadable.
    std::function<bool(const PreferenceValues&)> isSound;
    WriteGate gate;
};

/// Keeps the preferences as one flat JSON object in "preferences.json", and a copy in "preferences.backup.json".
///
/// A file that cannot be read is renamed, never overwritten, and the copy is loaded in its place. Writing happens on a
/// thread of its own, since waiting for the disk would cost a frame; flushes that pile up meanwhile become one.
/// Until that one is written they stand in "preferences.journal", so that a game killed just then does not lose them.
std::unique_ptr<PreferenceStore> OpenPreferenceFile(PreferenceFileSettings settings);
