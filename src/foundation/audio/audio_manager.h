#pragma once

#include "engine/scene/component.h"

/// Marks the node that holds a scene's sound.
class AudioManager final : public Component {
public:
    static inline Handle<AudioManager> Instance;

protected:
    void OnWake() override { Instance = this; }
    void OnDestroy() override { Instance = nullptr; }
};
