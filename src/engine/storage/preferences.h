#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/system.h"

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// Where the preferences last between runs.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceValues Read() = 0;
    /// Starts writing, and may return before the values are safe.
    virtual void Write(const PreferenceValues& values) = 0;
    /// Waits until the last write has ended.
    virtual void Finish() = 0;
    /// The last write that has ended did not get through.
    virtual bool HasFailed() = 0;
};

/// The stored preferences: integers, floats and texts by key. A value of the wrong type reads as the default.
///
/// They reach the disk on `Save`, on a scene change, and when the game loses focus, is paused or quits.
class Preferences final : public System {
public:
    /// With no store they last only for the run.
    explicit Preferences(std::unique_ptr<PreferenceStore> store = nullptr);
    ~Preferences() override;

    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Flushes, if anything has changed or the last flush failed. The frame does not wait for the disk.
    void Save();
    /// Returns when the flushes so far have ended.
    void WaitForDisk();
    bool HasUnsavedChanges() const { return changed; }
    /// The last flush that has ended did not reach the disk, or the stored files could not be read.
    bool IsFailing() const { return store && store->HasFailed(); }

    SystemOrder Order() const override { return SystemOrder::Storage; }
    void OnSceneChange() override { Save(); }
    void OnSuspend() override;

private:
    void Set(std::string_view key, PreferenceValue value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::unique_ptr<PreferenceStore> store;
    PreferenceValues values;
    bool changed = false;
};

/// The current world's preferences.
Preferences& Prefs();
