#include "app/game.h"

#include "content/scenes/scenes.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/storage/preference_file.h"
#include "foundation/save/save_so.h"

namespace {

/// Every file that the game writes has counted a launch. One whose counter is missing, 0 or no integer would have
/// everything wiped as on a first launch, and the good copy overwritten with that.
bool HasSoundLaunchCounter(const PreferenceValues& values) {
    const auto counter = values.find(SaveSO::launchCounterKey);
    const int* launches = counter == values.end() ? nullptr : std::get_if<int>(&counter->second);
    return launches && *launches != 0;
}

PixelRect ViewportOf(const ScreenFit& fit) {
    return {fit.left, fit.bottom, fit.picture.width, fit.picture.height};
}

PixelRect WindowOf(const ScreenFit& fit) {
    return {0, 0, fit.window.width, fit.window.height};
}

}  // namespace

Game::Game(const TimeSource& timeSource, std::uint64_t seed, const DesktopSettings& desktop) : world(timeSource, seed) {
    world.Provide<Preferences>(OpenPreferenceFile({.folder = desktop.dataFolder, .isSound = HasSoundLaunchCounter}));
    world.Provide<Input>();
    InstallDesktopFacilities(world, desktop);
    RegisterContent(world);
    world.scenes.Load(scenes::start);
}

void Game::StartDrawing(const ScreenFit& fit) {
    world.Provide<Graphics>(ViewportOf(fit)).window = WindowOf(fit);
}

void Game::Draw(const ScreenFit& fit) {
    auto& graphics = world.Service<Graphics>();
    graphics.viewport = ViewportOf(fit);
    graphics.window = WindowOf(fit);
    graphics.Draw();
}
