#pragma once

#include <string>

/// The game's own folder below one of the user's XDG base folders, such as "XDG_DATA_HOME", or else below HOME.
///
/// Only an absolute folder counts, since a relative one would move with the current folder: a relative XDG folder is
/// passed over for HOME, as the XDG rules say, and a relative HOME is as good as none. Throws `FatalError` when
/// neither gives a folder.
std::string UserFolder(const char* variable, const char* belowHome);

/// Keeps the data folder for one run of the game at a time, from construction until it goes, even if the run is
/// killed. Throws `FatalError` when another run holds it. A folder that cannot be made or locked is only warned of.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};
