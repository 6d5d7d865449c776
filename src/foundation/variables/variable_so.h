#pragma once

#include <string>

#include "engine/core/event.h"

/// How the save asset drives a variable without knowing its type.
class IVariableSO {
public:
    virtual ~IVariableSO() = default;

    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void SetDefault() = 0;
    virtual void Reset() = 0;
};

/// A value that lives for the whole run and mirrors itself into the stored preferences under its own name.
/// It never flushes them.
template <class T>
class VariableSO : public IVariableSO {
public:
    VariableSO(std::string name, T defaultValue)
        : name(std::move(name)), value(defaultValue), defaultValue(defaultValue) {}

    const std::string name;
    bool shouldReset = true;
    bool shouldSave = true;
    bool shouldLoad = true;
    /// With the old and the new value. Raised by every `SetValue`, even of an equal value, and by nothing else.
    Event<T, T> onValueChange;

    const T& Value() const { return value; }
    void SetValue(T newValue);
    void SetDefaultValue(T newDefaultValue) { defaultValue = std::move(newDefaultValue); }

    void Save() override;
    void Load() override;
    void SetDefault() override;
    /// Deletes the stored key. The value in memory stays until the next `Load`.
    void Reset() override;

protected:
    virtual void Saving() = 0;
    virtual void Loading() = 0;
    virtual void ValueChanged(T oldValue, T newValue) { onValueChange.Raise(oldValue, newValue); }

    T value;
    T defaultValue;
};

class BoolSO : public VariableSO<bool> {
public:
    explicit BoolSO(std::string name, bool defaultValue = false) : VariableSO(std::move(name), defaultValue) {}

protected:
    void Saving() override;
    void Loading() override;
};

class IntSO : public VariableSO<int> {
public:
    explicit IntSO(std::string name, int defaultValue = 0, int min = 0, int max = 10)
        : VariableSO(std::move(name), defaultValue), min(min), max(max) {}

    // The range of a slider that shows it. The variable itself never enforces them.
    int min;
    int max;

    /// Returns the new value.
    int Add(int amount);
    /// Returns the new value; takes nothing when the balance is short.
    int Sub(int amount);
    bool Have(int amount) const { return value >= amount; }

protected:
    void Saving() override;
    void Loading() override;
};

class FloatSO : public VariableSO<float> {
public:
    explicit FloatSO(std::string name, float defaultValue = 0, float min = 0, float max = 10)
        : VariableSO(std::move(name), defaultValue), min(min), max(max) {}

    // The range of a slider that shows it. The variable itself never enforces them.
    float min;
    float max;

    // As those of `IntSO`, except that they raise no event.
    float Add(float amount);
    float Sub(float amount);
    bool Have(float amount) const { return value >= amount; }

protected:
    void Saving() override;
    void Loading() override;
};

class StringSO : public VariableSO<std::string> {
public:
    explicit StringSO(std::string name, std::string defaultValue = {})
        : VariableSO(std::move(name), std::move(defaultValue)) {}

protected:
    void Saving() override;
    void Loading() override;
};

extern template class VariableSO<bool>;
extern template class VariableSO<int>;
extern template class VariableSO<float>;
extern template class VariableSO<std::string>;
