#include "engine/core/files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

class Descriptor {
public:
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
            const ssize_t written = write(number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

    std::optional<std::string> ReadAll() const {
        std::string bytes;
        char block[4096];
        while (const ssize_t count = read(number, block, sizeof block)) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(block, count);
        }
        return bytes;
    }

private:
    int number;
};

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

void AppendToFile(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (file.IsOpen()) file.Write(bytes);
}

void ReplaceFile(const std::string& path, std::string_view bytes, const WriteGate& gate) {
    const std::string temporary = path + ".tmp";
    const auto attempt = [&](WriteStep step, const auto& action) {
        const bool allowed = !gate || gate(step);
        if (allowed && action()) return;
        const int reason = allowed ? errno : EIO;
        std::remove(temporary.c_str());
        throw std::system_error(reason, std::generic_category(), path);
    };

    const auto folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);
    std::optional<Descriptor> file;
    attempt(WriteStep::Create, [&] { return file.emplace(temporary, O_WRONLY | O_CREAT | O_TRUNC).IsOpen(); });
    attempt(WriteStep::Write, [&] { return file->Write(bytes); });
    attempt(WriteStep::Sync, [&] { return file->Sync(); });
    attempt(WriteStep::Rename, [&] { return std::rename(temporary.c_str(), path.c_str()) == 0; });
    attempt(WriteStep::SyncFolder, [&] { return Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync(); });
}
