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
/// Each write puts a checksum beside the values. A file that cannot be read, or fails its checksum, is renamed, never
/// overwritten, and the copy is loaded in its place; a file from before checksums loads as it always did, but one that
/// did not load cleanly never replaces the copy. A file that exists but may not be opened (EACCES, EIO) is no damaged
/// one: it is left alone, the store starts empty and writes nothing in that run, and `HasFailed` says so.
///
/// Writing happens on a thread of its own, since waiting for the disk would cost a frame; flushes that pile up
/// meanwhile become one. Until that one is written they stand in "preferences.journal", so that a game killed just
/// then does not lose them. Only one store may be open on a folder at a time.
std::unique_ptr<PreferenceStore> OpenPreferenceFile(PreferenceFileSettings settings);
