/*
 * Reads, appends to and replaces whole files through POSIX descriptors that close when they leave
 * scope. A replacement asks the gate before each step, in a fixed order: create a temporary file,
 * write it, sync it, rename it over the target, sync the folder. The cleanup of leftovers finds
 * temporaries by the same mark that names them, so the two must change together.
 */
#include "engine/core/files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace {

class Descriptor {
public:
    // The mode counts only when O_CREAT makes the file: its owner alone may then read and write
    // it. O_CLOEXEC keeps the descriptor out of programs started by exec.
    Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~Descriptor() {
        if (IsOpen()) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }
    bool Sync() const { return fsync(number) == 0; }

    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // One call may take only part of the bytes, so the loop goes on with the rest: when 4
            // of 10 are taken, 6 remain. A call that a signal interrupted is tried again.
            const ssize_t written = write(number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

    std::optional<std::string> ReadAll() const {
        std::string bytes;
        char block[4096];
        // A count of 0 is the end of the file and ends the loop; an interrupted read is repeated.
        while (const ssize_t count = read(number, block, sizeof block)) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(block, count);
        }
        return bytes;
    }

private:
    int number;
};

constexpr std::string_view temporaryMark = ".tmp";

/// Two writers of one file, in one process or two, never share a temporary file.
std::string NewTemporaryPath(const std::string& path) {
    thread_local std::mt19937_64 numbers{std::random_device()() ^ (std::uint64_t{std::random_device()()} << 32)};
    return fmt::format("{}{}-{:016x}", path, temporaryMark, numbers());
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    return ReadFileOrReason(path).bytes;
}

FileContents ReadFileOrReason(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) return {.error = errno};
    auto bytes = file.ReadAll();
    const int error = bytes ? 0 : errno;
    return {.bytes = std::move(bytes), .error = error};
}

void AppendToFile(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
    if (file.IsOpen()) file.Write(bytes);
}

void RemoveLeftoverTemporaries(const std::string& path) {
    const std::filesystem::path file = std::filesystem::absolute(path);
    const std::string stem = file.filename().string() + std::string(temporaryMark);
    std::error_code error;
    // A missing folder sets the error and ends the loop at once. A failed deletion does not, as
    // the increment sets the error afresh.
    for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        // The bare mark is what earlier versions left.
        if (name == stem || name.starts_with(stem + '-')) std::filesystem::remove(entry->path(), error);
    }
}

void ReplaceFile(const std::string& path, std::string_view bytes, const WriteGate& gate) {
    const std::string temporary = NewTemporaryPath(path);
    std::optional<Descriptor> file;
    const auto attempt = [&](WriteStep step, const auto& action) {
        const bool allowed = !gate || gate(step);
        if (allowed && action()) return;
        // Saved before the removal below can overwrite errno. A step that the gate refuses counts
        // as EIO.
        const int reason = allowed ? errno : EIO;
        // What stands at that name is someone else's until this write has made it.
        if (file && file->IsOpen()) std::remove(temporary.c_str());
        throw std::system_error(reason, std::generic_category(), path);
    };

    const auto folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);
    attempt(WriteStep::Create,
            [&] { return file.emplace(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW).IsOpen(); });
    attempt(WriteStep::Write, [&] { return file->Write(bytes); });
    // Must come before the rename, or a power cut could leave the new name with incomplete bytes.
    attempt(WriteStep::Sync, [&] { return file->Sync(); });
    attempt(WriteStep::Rename, [&] { return std::rename(temporary.c_str(), path.c_str()) == 0; });
    attempt(WriteStep::SyncFolder, [&] { return Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync(); });
}
