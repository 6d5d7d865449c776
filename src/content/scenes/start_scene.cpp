#include "content/scenes/start_scene.h"

#include "content/data/game_data.h"
#include "foundation/save/start_public_variable.h"

void BuildStartScene(Node& scene) {
    auto& bootstrap = scene.AddChild("Bootstrap").Add<EntityManager>();
    bootstrap.entities = &Data().entities;
    bootstrap.order = -1000;  // everything else reads what it loads

    scene.AddChild("Play Counters").Add<StartPublicVariable>();
}
