#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"

class EnvironmentSoundSystem;

namespace Tulvarin::TankMode {

/// Gives each run one of the scene's light rigs and one of its weathers, plays the weather's loop, and keeps the
/// weather travelling with the tank. Each list is drawn at random, or else shown in turn from one play to the next.
class TankEnvironment final : public Component {
public:
    static constexpr const char* lightsCategory = "Lights";
    static constexpr const char* weathersCategory = "Weathers";

    Handle<Node> lightsRoot;    // parent of the light rigs, for `CollectChildren`
    Handle<Node> weathersRoot;  // parent of the weather rigs; it follows the tank without turning
    std::vector<Handle<Node>> lights;
    bool randomLights = true;  // false: in turn
    std::vector<Handle<Node>> weathers;
    bool randomWeathers = true;  // false: in turn
    AudioClips weatherSounds;    // each weather's loop, by its place in `weathers`; an entry may be empty
    Handle<EnvironmentSoundSystem> environmentSoundSystem;
    Handle<Node> tank;   // when unset, the node of the motor of a match manager on this node
    Vec3 weatherOffset;  // from the tank to the weather rig, as they stand at the first frame

    /// Shows one variant of a list and hides the rest; see `SelectEnvironmentVariant`.
    static int Select(std::span<const Handle<Node>> objects, bool random, std::string_view category);

    /// Fills the lists from the roots' children, in their order, and gives each weather a place for its loop.
    void CollectChildren();
    /// Makes `weatherSounds` exactly as long as `weathers`.
    void MatchWeatherSounds();

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void FindTank();
    void PlayWeatherLoop(int weather);
    bool started = false;
};

}  // namespace Tulvarin::TankMode
