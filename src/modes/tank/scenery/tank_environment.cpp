#include "modes/tank/scenery/tank_environment.h"

#include "foundation/audio/environment_sound_system.h"
#include "modes/shared/environment_variants.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/match/tank_gameplay_manager.h"

namespace Tulvarin::TankMode {

int TankEnvironment::Select(std::span<const Handle<Node>> objects, bool random, std::string_view category) {
    return SelectEnvironmentVariant(objects, random, category);
}

void TankEnvironment::CollectChildren() {
    lights = ChildVariants(lightsRoot);
    weathers = ChildVariants(weathersRoot);
    MatchWeatherSounds();
}

void TankEnvironment::MatchWeatherSounds() {
    weatherSounds.resize(weathers.size(), nullptr);
}

void TankEnvironment::OnFirstFrame() {
    FindTank();
    if (weathersRoot && tank) weatherOffset = weathersRoot->Position() - tank->Position();
    Select(lights, randomLights, lightsCategory);
    const int weather = Select(weathers, randomWeathers, weathersCategory);
    if (environmentSoundSystem && weather >= 0) PlayWeatherLoop(weather);
    started = true;
}

void TankEnvironment::OnLateFrame() {
    // Also while the run is paused, so that nothing is left behind when it goes on.
    if (started && weathersRoot && tank) weathersRoot->SetPosition(tank->Position() + weatherOffset);
}

void TankEnvironment::FindTank() {
    if (tank) return;
    const Handle<TankGameplayManager> manager = GetNode().Find<TankGameplayManager>();
    if (manager && manager->motor) tank = &manager->motor->GetNode();
}

void TankEnvironment::PlayWeatherLoop(int weather) {
    // A weather without a loop of its own is silent: the ambience no longer draws one for itself.
    const std::size_t index = static_cast<std::size_t>(weather);
    environmentSoundSystem->PlayWeather(index < weatherSounds.size() ? weatherSounds[index] : nullptr);
}

}  // namespace Tulvarin::TankMode
