#pragma once

#include <utility>

#include "engine/core/event.h"

/// A value with a change event that is never stored, such as a character's dead flag.
template <class T>
class Variable {
public:
    virtual ~Variable() = default;

    /// It has been given a value.
    bool Initialized = false;
    /// With the old and the new value, changed or not.
    Event<T, T> onValueChange;

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        const T oldValue = std::exchange(value, newValue);
        Initialized = true;
        ValueChanged(oldValue, newValue);
    }

    const T& DefaultValue() const { return defaultValue; }
    void SetDefaultValue(T newDefaultValue) { defaultValue = std::move(newDefaultValue); }

    /// With `callChange`, the listeners hear of it while the old value still stands.
    void SetToDefault(bool callChange) {
        if (callChange) ValueChanged(value, defaultValue);
        value = defaultValue;
    }

protected:
    virtual void ValueChanged(T oldValue, T newValue) { onValueChange.Raise(oldValue, newValue); }

private:
    T value{};
    T defaultValue{};
};
