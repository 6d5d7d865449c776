#pragma once

#include <vector>

#include "engine/scene/component.h"

/// The enabled components that have a use for each per-frame callback, by `order` (or, for late frames, `lateOrder`)
/// and then by when they were enabled.
class CallbackLists {
public:
    /// The component joins the lists, after its first frame if it has had none, before the next of them runs.
    void Enlist(Component& component) { arrivals.emplace_back(component); }

    void RunFirstFrames();
    void RunFixedSteps() { Run(fixedSteps); }
    void RunFrames() { Run(frames); }
    void RunLateFrames() { Run(lateFrames); }

private:
    struct Entry {
        Handle<Component> component;
        int order = 0;
    };
    struct List {
        Component::Callback flag;
        void (Component::*callback)();
        std::vector<Entry> entries;
    };

    void Run(List& list);
    static void Join(List& list, Component& component);

    std::vector<Handle<Component>> arrivals;
    std::vector<Handle<Component>> admitted;
    List fixedSteps{Component::FixedStep, &Component::OnFixedStep};
    List frames{Component::Frame, &Component::OnFrame};
    List lateFrames{Component::LateFrame, &Component::OnLateFrame};
};
