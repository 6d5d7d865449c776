/*
 * Reads are answered from a map in memory that the constructor fills from the store. A setter that
 * really alters the map raises `changed`; `Save` hands the whole map to the store and lowers it
 * again. Suspending and destruction also wait for the write to end.
 */
#include "engine/storage/preferences.h"

#include "engine/scene/world.h"

Preferences::Preferences(std::unique_ptr<PreferenceStore> store) : store(std::move(store)) {
    if (this->store) values = this->store->Read();
}

Preferences::~Preferences() {
    Preferences::OnSuspend();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value && std::isfinite(*value) ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto entry = values.find(key);
    // The variant compares type as well as value: over a stored int 1, a float 1 is a change,
    // while another int 1 leaves nothing to flush.
    if (entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    changed |= !values.empty();
    values.clear();
}

void Preferences::Save() {
    // A failed write is tried again though nothing has changed since: `changed` fell when the
    // values were handed over, before the outcome was known.
    if (store && (changed || store->HasFailed())) store->Write(values);
    changed = false;
}

void Preferences::WaitForDisk() {
    if (store) store->Finish();
}

void Preferences::OnSuspend() {
    // The system may end a suspended game without warning, so this flush is waited for.
    Save();
    WaitForDisk();
}

Preferences& Prefs() {
    return Service<Preferences>();
}
