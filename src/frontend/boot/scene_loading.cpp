/*
 * Looks the scene up before loading it; callers must test the result for null.
 */
#include "frontend/boot/scene_loading.h"

#include "engine/scene/world.h"

std::shared_ptr<SceneLoad> StartLoadingScene(const std::string& sceneName) {
    Scenes& scenes = World::Current().scenes;
    if (scenes.Exists(sceneName)) return scenes.LoadAsync(sceneName);
    Log::Error("Could not start loading scene '{}'.", sceneName);
    return nullptr;
}
