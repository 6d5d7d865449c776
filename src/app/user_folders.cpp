#include "app/user_folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace {

const char* AbsoluteFolder(const char* variable) {
    const char* folder = std::getenv(variable);
    return folder && folder[0] == '/' ? folder : nullptr;
}

}  // namespace

std::string UserFolder(const char* variable, const char* belowHome) {
    if (const char* base = AbsoluteFolder(variable)) return fmt::format("{}/tulvarin", base);
    const char* home = AbsoluteFolder("HOME");
    if (!home) {
        throw FatalError(
            fmt::format("Neither {} nor HOME is set to an absolute folder, so there is nowhere to save.", variable));
    }
    return fmt::format("{}/{}/tulvarin", home, belowHome);
}

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The lock is on the folder itself, so that it needs no file of its own. It goes with the last descriptor of it,
    // which no program that the game starts inherits.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
    if (reason == EWOULDBLOCK) {
        throw FatalError(fmt::format("Tulvarin is already running, with its progress in {}. Close it first.", folder));
    }
    Log::Warning("The folder {} could not be locked: {}", folder, std::strerror(reason));
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) close(descriptor);
}
