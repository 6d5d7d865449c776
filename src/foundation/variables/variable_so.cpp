/*
 * Moves typed values between memory and the preferences. The template checks the flags and fixes
 * the order of steps, while the typed classes do the actual reading and writing. Loading and
 * restoring the default change the value without raising the event.
 */
#include "foundation/variables/variable_so.h"

#include <utility>

#include "engine/math/scalar.h"
#include "engine/storage/preferences.h"

template <class T>
void VariableSO<T>::SetValue(T newValue) {
    // The new value is in place and saved before the event goes out, so a listener that reads the
    // variable sees the new one.
    T oldValue = std::exchange(value, std::move(newValue));
    Save();
    ValueChanged(std::move(oldValue), value);
}

template <class T>
void VariableSO<T>::Save() {
    if (shouldSave) Saving();
}

template <class T>
void VariableSO<T>::Load() {
    if (shouldLoad) Loading();
}

template <class T>
void VariableSO<T>::SetDefault() {
    value = defaultValue;
    Save();
}

template <class T>
void VariableSO<T>::Reset() {
    if (shouldReset) Prefs().DeleteKey(name);
}

// The template bodies are visible only here, so a further value type needs a line here and its
// extern twin in the header.
template class VariableSO<bool>;
template class VariableSO<int>;
template class VariableSO<float>;
template class VariableSO<std::string>;

void BoolSO::Saving() {
    Prefs().SetInt(name, value ? 1 : 0);
}

void BoolSO::Loading() {
    // Any stored number other than 1 loads as false.
    value = Prefs().GetInt(name, defaultValue ? 1 : 0) == 1;
}

int IntSO::Add(int amount) {
    SetValue(SaturatingAdd(value, amount));
    return value;
}

int IntSO::Sub(int amount) {
    // With 5 in hand, Sub(8) leaves 5, and neither saves nor raises the event.
    if (Have(amount)) SetValue(SaturatingSub(value, amount));
    return value;
}

void IntSO::Saving() {
    Prefs().SetInt(name, value);
}

void IntSO::Loading() {
    value = Prefs().GetInt(name, defaultValue);
}

float FloatSO::Add(float amount) {
    value += amount;
    Save();
    return value;
}

float FloatSO::Sub(float amount) {
    return Have(amount) ? Add(-amount) : value;
}

void FloatSO::Saving() {
    Prefs().SetFloat(name, value);
}

void FloatSO::Loading() {
    value = Prefs().GetFloat(name, defaultValue);
}

void StringSO::Saving() {
    Prefs().SetString(name, value);
}

void StringSO::Loading() {
    value = Prefs().GetString(name, defaultValue);
}
