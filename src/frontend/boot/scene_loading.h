#pragma once

#include "engine/scene/scenes.h"

/// None, with an error in the log, when there is no such scene.
std::shared_ptr<SceneLoad> StartLoadingScene(const std::string& sceneName);
