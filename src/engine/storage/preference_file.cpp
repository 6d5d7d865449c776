#include "engine/storage/preference_file.h"

#include <cmath>
#include <condition_variable>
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

std::optional<PreferenceValues> Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    PreferenceValues values;
    for (auto entry = json.begin(); entry != json.end(); ++entry) values.emplace(entry.key(), ValueOf(*entry));
    return values;
}

std::string Serialize(const PreferenceValues& values) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) std::visit([&](const auto& held) { json[key] = held; }, value);
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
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
          writer([this](const std::stop_token& stop) { WriteUntil(stop); }) {}

    PreferenceValues Read() override {
        for (const std::string& path : paths) {
            std::error_code ignored;
            if (!fs::exists(path, ignored)) continue;
            const auto values = Parse(ReadFile(path).value_or(""));
            if (values && (!settings.isSound || settings.isSound(*values))) return *values;
            Log::Warning("{} is unreadable and will be set aside.", path);
            unreadable.push_back(path);
        }
        return {};
    }

    void Write(const PreferenceValues& values) override {
        const std::lock_guard lock(mutex);
        ReportFailure();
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
            writing = false;
            changed.notify_all();
        }
    }

    /// The reason, if it fails.
    std::optional<std::string> TryWrite(const PreferenceValues& values) {
        try {
            for (; !unreadable.empty(); unreadable.pop_back()) SetAside(unreadable.back());
            const std::string text = Serialize(values);
            for (const std::string& path : paths) ReplaceFile(path, text, settings.gate);
            return std::nullopt;
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    const PreferenceFileSettings settings;
    const std::array<std::string, 2> paths;
    std::vector<std::string> unreadable;  // the writer's, once `Read` has returned

    std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<PreferenceValues> waiting;
    std::optional<std::string> failure;
    bool writing = false;
    bool reported = false;
    std::jthread writer;
};

}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceFile(PreferenceFileSettings settings) {
    return std::make_unique<PreferenceFile>(std::move(settings));
}
