#include "engine/storage/preference_file.h"

#include <cmath>
#include <condition_variable>
#include <cstdio>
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

std::optional<PreferenceValues> Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    PreferenceValues values;
    for (auto entry = json.begin(); entry != json.end(); ++entry) values.emplace(entry.key(), ValueOf(*entry));
    return values;
}

enum class Layout { OneLine = -1, Indented = 2 };

std::string Serialize(const PreferenceValues& values, Layout layout) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) std::visit([&](const auto& held) { json[key] = held; }, value);
    return json.dump(static_cast<int>(layout), ' ', false, nlohmann::json::error_handler_t::replace);
}

void SetAside(const std::string& path) {
    if (!fs::exists(path)) return;
    const auto nameOf = [&](int number) { return fmt::format("{}.unreadable-{}", path, number); };
    int number = 1;
    while (fs::exists(nameOf(number))) ++number;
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
        const PreferenceValues stored = ReadFiles();
        return ReadJournal().value_or(stored);
    }

    void Write(const PreferenceValues& values) override {
        const std::lock_guard lock(mutex);
        ReportFailure();
        // A journal is read in place of the files, so it must not fall behind them while it exists.
        if (waiting || writing || hasJournal) {
            AppendToFile(journal, '\n' + Serialize(values, Layout::OneLine));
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
    std::optional<PreferenceValues> ParseIfSound(std::string_view text) const {
        const auto values = Parse(text);
        return values && (!settings.isSound || settings.isSound(*values)) ? values : std::nullopt;
    }

    PreferenceValues ReadFiles() {
        for (const std::string& path : paths) {
            std::error_code ignored;
            if (!fs::exists(path, ignored)) continue;
            if (const auto values = ParseIfSound(ReadFile(path).value_or(""))) return *values;
            Log::Warning("{} is unreadable and will be set aside.", path);
            unreadable.push_back(path);
        }
        return {};
    }

    /// Its last whole line. Each starts with its line break, so that one cut short does not spoil the next.
    std::optional<PreferenceValues> ReadJournal() {
        const auto text = ReadFile(journal);
        hasJournal = text.has_value();
        std::string_view rest = hasJournal ? *text : std::string_view();
        for (auto at = rest.rfind('\n'); at != rest.npos; rest = rest.substr(0, at), at = rest.rfind('\n')) {
            if (auto values = ParseIfSound(rest.substr(at))) return values;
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
            const std::string text = Serialize(values, Layout::Indented) + '\n';
            for (const std::string& path : paths) ReplaceFile(path, text, settings.gate);
            return std::nullopt;
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    const PreferenceFileSettings settings;
    const std::array<std::string, 2> paths;
    const std::string journal;
    std::vector<std::string> unreadable;  // the writer's, once `Read` has returned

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
