/*
 * Queues scene changes and carries out the front one at the start of a frame, when `World::Step`
 * calls `Advance`. `Load` replaces the queue, and `LoadAsync` adds to its end.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/world.h"

void Scenes::Load(std::string_view name) {
    if (const auto load = LoadAsync(name)) {
        load->progress = SceneLoad::readyProgress;
        loads = {load};
    }
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    if (!Exists(name)) {
        Log::Error("There is no scene named \"{}\".", name);
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    return loads.emplace_back(std::move(load));
}

void Scenes::Advance() {
    if (loads.empty()) return;
    const auto load = loads.front();

    // A scene is built in one go. The few frames before that let a loading screen appear first.
    constexpr float progressPerFrame = 0.3f;
    // From 0 the progress goes 0.3, 0.6, 0.9, so the fourth call builds the scene. `Load` starts
    // at 0.9 and skips the wait.
    if (load->progress < SceneLoad::readyProgress) {
        load->progress = std::min(load->progress + progressPerFrame, SceneLoad::readyProgress);
        return;
    }
    if (!load->allowActivation) return;

    // Taken off before anything is built, so that a `Load` asked for by the waking scene is not
    // popped in its place.
    loads.pop_front();
    World& world = World::Current();
    world.ClearScene();
    activeName = load->name;
    world.BuildScene(templates.at(activeName));
    load->progress = 1;
    Loaded.Raise(activeName);
}
