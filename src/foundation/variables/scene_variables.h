#pragma once

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

/// A value that stands on a node and is never stored. Every `SetValue` raises `onValueChange`.
template <class T, class... Change>
class SceneVariable : public Component {
public:
    Event<Change...> onValueChange;

    T Value() const { return value; }
    void SetValue(T newValue) {
        [[maybe_unused]] const T oldValue = std::exchange(value, newValue);
        ValueChanged(ChangeOf<Change>(oldValue, newValue)...);
    }

protected:
    virtual void ValueChanged(Change... change) { onValueChange.Raise(change...); }

private:
    template <class U>
    static U ChangeOf(U oldValue, U newValue) {
        if constexpr (std::same_as<U, bool>) {
            return oldValue != newValue;
        } else if constexpr (std::same_as<U, int>) {
            return WrappingSub(oldValue, newValue);
        } else {
            return oldValue - newValue;
        }
    }

    T value{};
};

using BoolS = SceneVariable<bool, bool>;     // listeners hear whether it changed
using IntS = SceneVariable<int, int>;        // listeners hear the old value minus the new
using FloatS = SceneVariable<float, float>;  // likewise
using Vector2S = SceneVariable<Vec2>;
using Vector3S = SceneVariable<Vec3>;
