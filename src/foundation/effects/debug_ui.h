#pragma once

#include <string>

#include "engine/scene/world.h"

/// For a developer's button that leaves any scene at once.
class DebugUI : public Component {
public:
    std::string menuSceneName = "Main Menu";

    void ClickOnRestart() const { World::Current().scenes.Load(menuSceneName); }
};
