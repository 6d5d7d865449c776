#pragma once

#include "engine/ui/canvas.h"

/// A widget of the round, which the match finds through `Instance` and switches with `Show`. `Base` is a component
/// that twins of a widget share.
template <class Self, class Base = Component>
class RoundWidget : public Base {
public:
    /// From the wake of a widget until any of its kind is disabled.
    static inline Handle<Self> Instance;

    Handle<Canvas> canvas;

    void Show(bool on) {
        if (canvas) canvas->SetEnabled(on);
    }

protected:
    void OnWake() override {
        Base::OnWake();
        Instance = static_cast<Self*>(this);
    }
    void OnDisable() override {
        Base::OnDisable();
        Instance = nullptr;
    }
};
