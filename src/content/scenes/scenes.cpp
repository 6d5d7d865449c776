#include "content/scenes/scenes.h"

#include "content/data/game_data.h"
#include "content/scenes/start_scene.h"
#include "engine/scene/world.h"

void RegisterContent(World& world) {
    world.scenes.Register(scenes::start, BuildStartScene);
}
