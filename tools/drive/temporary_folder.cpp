/*
 * Makes a uniquely named folder with mkdtemp, which rewrites the Xs inside `path` itself, and
 * ignores filesystem errors when removing it.
 */
#include "drive/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "tulvarin-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
