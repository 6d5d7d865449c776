#include "engine/storage/preference_file.h"

#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

PreferenceValue ValueOf(const nlohmann::json& json) {
    if (json.is_string()) return json.get<std::string>();
    // What is no integer, float or text is kept as a float that is not a number, which reads as the default.
    const double number = json.is_number() ? json.get<double>() : NAN;
    using Int = std::numeric_limits<int>;
    if (json.is_number_integer() && number >= Int::min() && number <= Int::max()) return static_cast<int>(number);
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : NAN;
}

/// Stands beside the values in every file and journal line that this version writes; it is no preference itself.
constexpr std::string_view checksumKey = "#checksum";

bool IsNaN(const PreferenceValue& value) {
    const float* number = std::get_if<float>(&value);
    return number && std::isnan(*number);
}

enum class Layout { OneLine = -1, Indented = 2 };

std::string Serialize(const PreferenceValues& values, Layout layout) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) std::visit([&](const auto& held) { json[key] = held; }, value);
    return json.dump(static_cast<int>(layout), ' ', false, nlohmann::json::error_handler_t::replace);
}

/// FNV-1a over the values in one line, which reads back to the same line, so that the layout does not matter.
std::string ChecksumOf(const PreferenceValues& values) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : Serialize(values, Layout::OneLine)) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

std::string SerializeChecked(PreferenceValues values, Layout layout) {
    std::string checksum = ChecksumOf(values);
    values.insert_or_assign(std::string(checksumKey), std::move(checksum));
    return Serialize(values, layout);
}

enum class Check { Passed, Failed, Missing };

struct Parsed {
    PreferenceValues values;
    Check check = Check::Missing;
};

std::optional<Parsed> Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    Parsed parsed;
    for (auto entry = json.begin(); entry != json.end(); ++entry) parsed.values.emplace(entry.key(), ValueOf(*entry));
    if (const auto entry = parsed.values.find(checksumKey); entry != parsed.values.end()) {
        const PreferenceValue checksum = entry->second;
        parsed.values.erase(entry);
        const auto* text = std::get_if<std::string>(&checksum);
        parsed.check = text && *text == ChecksumOf(parsed.values) ? Check::Passed : Check::Failed;
    }
    return parsed;
}

/// A file without a checksum, from before there were any, is as sound as it ever was, but it is not clean when a
/// value reads as no type at all, or as another type than in the copy.
bool IsClean(const PreferenceValues& values, const std::optional<Parsed>& copy) {
    for (const auto& [key, value] : values) {
        if (IsNaN(value)) return false;
        const auto known = copy ? copy->values.find(key) : PreferenceValues::const_iterator();
        if (copy && known != copy->values.end() && known->second.index() != value.index()) return false;
    }
    return true;
}

/// A file that exists but may not be opened, or whose disk fails, is no damaged one.
bool IsOutOfReach(int error) {
    return error == EACCES || error == EPERM || error == EIO;
}

/// The name itself is what is set aside: a link, even one that leads nowhere or in a loop, is not followed.
void SetAside(const std::string& path) {
    const auto isThere = [](const std::string& name) { return fs::exists(fs::symlink_status(name)); };
    if (!isThere(path)) return;
    const auto nameOf = [&](int number) { return fmt::format("{}.unreadable-{}", path, number); };
    int number = 1;
    while (isThere(nameOf(number))) ++number;
    fs::rename(path, nameOf(number));
}

class PreferenceFile final : public PreferenceStore {
public:
    explicit PreferenceFile(PreferenceFileSettings settings)
        : settings(std::move(settings)),
          paths{this->settings.folder + "/preferences.json", this->settings.folder + "/preferences.backup.json"},
          journal(this->settings.folder + "/preferences.journal"),
          writer([this](const std::stop_token& stop) { WriteUntil(stop); }) {}

    PreferenceValues Read() override {
        for (const std::string& path : paths) RemoveLeftoverTemporaries(path);
        const PreferenceValues stored = ReadFiles();
        auto journaled = ReadJournal();
        if (outOfReach) {
            const std::lock_guard lock(mutex);
            failure = *outOfReach;
            return {};
        }
        return journaled.value_or(stored);
    }

    void Write(const PreferenceValues& values) override {
        const std::lock_guard lock(mutex);
        ReportFailure();
        // Whatever was written now would stand in place of the files that could not be read.
        if (outOfReach) return;
        // A journal is read in place of the files, so it must not fall behind them while it exists.
        if (waiting || writing || hasJournal) {
            AppendToFile(journal, '\n' + SerializeChecked(values, Layout::OneLine));
            hasJournal = true;
        }
        waiting = values;
        changed.notify_all();
    }

    void Finish() override {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !waiting && !writing; });
        ReportFailure();
    }

    bool HasFailed() override {
        const std::lock_guard lock(mutex);
        return failure.has_value();
    }

private:
    std::optional<Parsed> ParseIfSound(std::string_view text) const {
        auto parsed = Parse(text);
        const bool sound =
            parsed && parsed->check != Check::Failed && (!settings.isSound || settings.isSound(parsed->values));
        return sound ? std::move(parsed) : std::nullopt;
    }

    /// The bytes, or none for a file that is missing. One out of reach is noted, and so are its bytes.
    std::optional<std::string> ReadIfThere(const std::string& path) {
        auto [bytes, error] = ReadFileOrReason(path);
        if (IsOutOfReach(error) && !outOfReach) {
            outOfReach = fmt::format("{} cannot be read: {}", path, std::strerror(error));
            Log::Warning("{}. Nothing will be saved in this run, and the files are left as they are.", *outOfReach);
        }
        const bool missing = error == ENOENT || error == ENOTDIR;
        return missing ? std::nullopt : std::optional(bytes.value_or(""));
    }

    PreferenceValues ReadFiles() {
        std::array<std::optional<std::string>, 2> texts;
        for (std::size_t i = 0; i < paths.size(); ++i) texts[i] = ReadIfThere(paths[i]);
        if (outOfReach) return {};
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (!texts[i]) continue;
            if (auto parsed = ParseIfSound(*texts[i])) {
                const auto& other = texts[1 - i];
                keepsCopy =
                    parsed->check == Check::Missing && !IsClean(parsed->values, other ? Parse(*other) : std::nullopt);
                if (keepsCopy) Log::Warning("The copy of the preferences is kept until they have loaded cleanly.");
                return std::move(parsed->values);
            }
            Log::Warning("{} is unreadable and will be set aside.", paths[i]);
            unreadable.push_back(paths[i]);
        }
        return {};
    }

    /// Its last whole line. Each starts with its line break, so that one cut short does not spoil the next.
    std::optional<PreferenceValues> ReadJournal() {
        const auto text = ReadIfThere(journal);
        hasJournal = text.has_value();
        std::string_view rest = hasJournal ? *text : std::string_view();
        for (auto at = rest.rfind('\n'); at != rest.npos; rest = rest.substr(0, at), at = rest.rfind('\n')) {
            if (auto parsed = ParseIfSound(rest.substr(at))) return std::move(parsed->values);
        }
        return std::nullopt;
    }

    /// Once for a run of failures, and from the main thread, since the log is not shared.
    void ReportFailure() {
        if (failure && !reported) Log::Warning("The preferences could not be saved: {}", *failure);
        reported = failure.has_value();
    }

    void WriteUntil(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [&] { return waiting.has_value(); })) {
            const PreferenceValues values = *std::exchange(waiting, std::nullopt);
            writing = true;
            lock.unlock();
            auto outcome = TryWrite(values);
            lock.lock();
            failure = std::move(outcome);
            if (!failure && !waiting && std::exchange(hasJournal, false)) std::remove(journal.c_str());
            writing = false;
            changed.notify_all();
        }
    }

    /// The reason, if it fails.
    std::optional<std::string> TryWrite(const PreferenceValues& values) {
        try {
            for (; !unreadable.empty(); unreadable.pop_back()) SetAside(unreadable.back());
            const std::string text = SerializeChecked(values, Layout::Indented) + '\n';
            // A copy that may be the last good one is not replaced in a run that did not start from a clean file.
            for (const std::string& path : paths) {
                if (path == paths[1] && keepsCopy) break;
                ReplaceFile(path, text, settings.gate);
            }
            return std::nullopt;
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    const PreferenceFileSettings settings;
    const std::array<std::string, 2> paths;
    const std::string journal;
    std::vector<std::string> unreadable;    // the writer's, once `Read` has returned
    bool keepsCopy = false;                 // likewise
    std::optional<std::string> outOfReach;  // set only in `Read`

    std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<PreferenceValues> waiting;
    std::optional<std::string> failure;
    bool writing = false;
    bool hasJournal = false;
    bool reported = false;
    std::jthread writer;
};

}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceFile(PreferenceFileSettings settings) {
    return std::make_unique<PreferenceFile>(std::move(settings));
}
