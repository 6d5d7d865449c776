#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"
#include "engine/scene/node.h"

class Atmosphere;
class EnvironmentSoundSystem;

/// A weather's sky: the colour that shows overhead, and the colours from which the light that the sky sheds is worked
/// out. The atmosphere keeps only the overhead colour, so a sky of the same overhead colour is the sky in use.
struct ZombieSky {
    Color overhead;
    Color horizon;         // the light that comes in level, from under the sky's rim
    Color ground;          // what the streets throw back onto what faces down
    float brightness = 1;  // of the light that the sky sheds

    /// The light from above and from below that this sky sheds.
    Color AmbientSky() const;
    Color AmbientGround() const;
};

/// Gives each zombie run one of the city's weathers. The weather's place in its list also picks its light rig, its
/// loop, its fog and its sky; the weather rig travels with the avatar without turning. The weather is drawn at random,
/// or else shown in turn from one play to the next under the counter that the tank's weathers also use, kept apart by
/// the scene's path.
class ZombieEnvironment final : public Component {
public:
    static constexpr const char* weathersCategory = "Weathers";

    Handle<Node> lightsRoot;           // parent of the light rigs, for `CollectChildren`
    Handle<Node> weathersRoot;         // parent of the weather rigs; it follows the avatar
    std::vector<Handle<Node>> lights;  // a light rig per weather, by its place; an entry may be unset
    std::vector<Handle<Node>> weathers;
    bool randomWeathers = true;  // false: in turn
    // Per weather, by its place in `weathers`
    AudioClips weatherSounds;                            // an entry may be empty: silence
    std::vector<std::optional<ZombieSky>> weatherSkies;  // an empty entry keeps the sky in use
    std::vector<Color> weatherFogColors;
    std::vector<float> weatherFogDensities;  // per metre; below 0 it is 0
    Handle<EnvironmentSoundSystem> environmentSoundSystem;
    Handle<Node> player;  // when unset, the avatar's track of a run on this node
    Vec3 weatherOffset;   // from the player to the weather rig, as they stand at the first frame

    /// Shows one variant of a list and hides the rest; see `SelectEnvironmentVariant`.
    static int Select(std::span<const Handle<Node>> objects, bool random, std::string_view category);

    /// Fills the lists from the roots' children, in their order, and gives each weather its place in the others.
    void CollectChildren();
    /// Brings the per-weather lists to the length of `weathers`: no loop and no sky of their own, and the fog of the
    /// atmosphere in use.
    void MatchWeatherLists();

    /// The weather shown this run, or -1 before the first frame or when there is none.
    int Weather() const { return weather; }

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void FindPlayer();
    void ShowLights() const;
    void PlayWeatherLoop() const;
    void ApplyFog(Atmosphere& air) const;
    void ApplySky(Atmosphere& air) const;

    int weather = -1;
    bool started = false;
};
