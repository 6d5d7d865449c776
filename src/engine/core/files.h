#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// None when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// The bytes of a file, or the `errno` that kept them: ENOENT for one that is missing.
struct FileContents {
    std::optional<std::string> bytes;
    int error = 0;
};
FileContents ReadFileOrReason(const std::string& path);

/// Does not wait for the disk: the bytes outlast the program at once, but perhaps not a power cut. A failure is silent.
/// A symbolic link in the file's place is not followed, and so fails.
void AppendToFile(const std::string& path, std::string_view bytes);

enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };

/// Asked before each step of a write. Tests answer false to make that step fail.
using WriteGate = std::function<bool(WriteStep)>;

/// Replaces a file so that a crash at any moment leaves either the old bytes or the new. Makes the folder if need be.
/// Throws `std::system_error`, with the old file in place unless only the last step failed.
///
/// The bytes go first to a temporary file beside it, of a name no other write uses and created afresh, never through a
/// symbolic link. A kill may leave that behind: see `RemoveLeftoverTemporaries`.
void ReplaceFile(const std::string& path, std::string_view bytes, const WriteGate& gate = {});

/// Deletes the temporary files that writes of `path` left when they were killed. Only for the folder's one writer.
void RemoveLeftoverTemporaries(const std::string& path);
