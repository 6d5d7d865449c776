#include "modes/zombie/scenery/zombie_environment.h"

#include <algorithm>

#include "engine/render/lighting.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"
#include "foundation/audio/environment_sound_system.h"
#include "modes/shared/environment_variants.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"

namespace {

/// The atmosphere whose sky and fog are drawn: the last enabled.
Atmosphere* AtmosphereInForce() {
    const auto& atmospheres = Service<RenderScene>().atmospheres;
    return atmospheres.empty() ? nullptr : atmospheres.back();
}

template <class T>
const T* Entry(const std::vector<T>& list, int index) {
    const auto place = static_cast<std::size_t>(index);
    return place < list.size() ? &list[place] : nullptr;
}

Color Opaque(Color color) {
    return color.WithAlpha(1);
}

}  // namespace

Color ZombieSky::AmbientSky() const {
    // Facets that face up see the dome, half of which lies near the rim.
    return Opaque((overhead + horizon) * (0.5f * brightness));
}

Color ZombieSky::AmbientGround() const {
    return Opaque((horizon + ground) * (0.5f * brightness));
}

int ZombieEnvironment::Select(std::span<const Handle<Node>> objects, bool random, std::string_view category) {
    return SelectEnvironmentVariant(objects, random, category);
}

void ZombieEnvironment::CollectChildren() {
    lights = ChildVariants(lightsRoot);
    weathers = ChildVariants(weathersRoot);
    MatchWeatherLists();
}

void ZombieEnvironment::MatchWeatherLists() {
    const std::size_t count = weathers.size();
    const Atmosphere* air = AtmosphereInForce();
    const Atmosphere standing;  // the engine's own fog, while nothing is lit
    const Atmosphere& fog = air ? *air : standing;
    weatherSounds.resize(count, nullptr);
    weatherSkies.resize(count);
    weatherFogColors.resize(count, fog.fogColor);
    weatherFogDensities.resize(count, fog.fogDensity);
}

void ZombieEnvironment::OnFirstFrame() {
    started = true;
    FindPlayer();
    if (weathersRoot && player) weatherOffset = weathersRoot->Position() - player->Position();
    weather = Select(weathers, randomWeathers, weathersCategory);
    if (weather < 0) return;
    ShowLights();
    if (environmentSoundSystem) PlayWeatherLoop();
    // The chosen rig's atmosphere has just come into force, and the weather's fog and sky go over it.
    if (Atmosphere* air = AtmosphereInForce()) {
        ApplyFog(*air);
        ApplySky(*air);
    }
}

void ZombieEnvironment::OnLateFrame() {
    // Also while the run is paused, so that nothing is left behind when it goes on.
    if (started && weathersRoot && player) weathersRoot->SetPosition(player->Position() + weatherOffset);
}

void ZombieEnvironment::FindPlayer() {
    if (player) return;
    const Handle<ZombieGameplayManager> run = GetNode().Find<ZombieGameplayManager>();
    if (run && run->hero) player = &run->hero->Track();
}

void ZombieEnvironment::ShowLights() const {
    // A weather without a rig of its own leaves the rigs as the scene has them.
    const Handle<Node>* own = Entry(lights, weather);
    if (!own || !*own) return;
    for (const Handle<Node>& rig : lights) {
        if (rig && rig != *own) rig->SetActive(false);
    }
    (*own)->SetActive(true);
}

void ZombieEnvironment::PlayWeatherLoop() const {
    // A weather without a loop of its own is silent: the ambience no longer draws one for itself.
    const AudioClip* const* loop = Entry(weatherSounds, weather);
    environmentSoundSystem->PlayWeather(loop ? *loop : nullptr);
}

void ZombieEnvironment::ApplyFog(Atmosphere& air) const {
    if (const Color* color = Entry(weatherFogColors, weather)) air.fogColor = *color;
    if (const float* density = Entry(weatherFogDensities, weather)) air.fogDensity = std::max(*density, 0.0f);
}

void ZombieEnvironment::ApplySky(Atmosphere& air) const {
    const std::optional<ZombieSky>* sky = Entry(weatherSkies, weather);
    if (!sky || !sky->has_value() || (*sky)->overhead == air.skyColor) return;
    air.skyColor = (*sky)->overhead;
    air.ambientSky = (*sky)->AmbientSky();
    air.ambientGround = (*sky)->AmbientGround();
}
