#pragma once

#include "engine/scene/node.h"

/// A scene's manager that knows how often its scene has been started. It must wake before the `EnvironmentChanger`.
class IPlayCounter {
public:
    static inline Handle<IPlayCounter> Current;

    virtual ~IPlayCounter() = default;

    /// 1 on the very first play.
    virtual int PlayCount() const = 0;
};

/// Lights the scene with one of several set-ups: the first on the first play, and from then on each in turn.
class EnvironmentChanger : public Component {
public:
    std::string lastLightKey = "LastLightIndex";
    std::vector<Handle<Node>> lights;

    void SetRandomLightActive();

protected:
    void OnWake() override { SetRandomLightActive(); }
};
