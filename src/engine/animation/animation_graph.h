#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/human_bone.h"

/// A clip, and the values of a blend's parameters at which it shows alone.
struct BlendPoint {
    float at = 0;
    const AnimationClip* clip = nullptr;
    float atY = 0;  // on the second parameter of a two-dimensional blend
};

/// Something an animator can be told to play: one clip, or a blend of clips that keep in step.
struct AnimationState {
    std::string name;
    const AnimationClip* clip = nullptr;
    std::vector<BlendPoint> blend;  // in place of `clip`; in rising order of `at` unless two-dimensional
    std::string blendParameter;     // starts at 0
    std::string blendParameterY;    // makes the blend two-dimensional; starts at 0
    float speed = 1;
    std::string speedParameter;  // multiplies `speed`; starts at 1
    /// When set, the state ends by fading back to its layer's default state over this many seconds.
    std::optional<float> returnFade;
};

/// States played over the base layer's, on the nodes of a mask alone.
struct AnimationLayer {
    std::string name;
    std::vector<AnimationState> states;  // the first is the layer's default
    /// Nodes matched after the last ':' of their names, each with all below it. Empty for every node.
    std::vector<std::string> mask;
    float weight = 0;  // at the start; code changes it
};

/// The states of one kind of thing, in layers, with every name looked up once for all the animators that share it.
/// The clips must outlive it, and it must be complete before any animator plays it.
class AnimationGraph {
public:
    static constexpr int none = -1;
    static constexpr int baseLayer = 0;
    static constexpr int defaultState = 0;

    struct Parameter {
        std::string name;
        float initial = 0;
    };

    /// A node that some clip moves, and which parts of its pose.
    struct Target {
        std::string name;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    struct Motion {
        float at = 0;
        float atY = 0;
        const AnimationClip* clip = nullptr;
        std::vector<int> targets;  // of each track

        /// `poses` holds one pose for each of the graph's targets.
        void Sample(float progress, std::span<NodePose> poses) const;
    };

    struct State {
        std::string name;
        std::vector<Motion> motions;
        int blendParameter = none;
        int blendParameterY = none;  // set for a two-dimensional blend
        float speed = 1;
        int speedParameter = none;
        std::optional<float> returnFade;

        bool Loops() const { return motions.front().clip->loops; }
    };

    struct Layer {
        std::string name;
        std::vector<State> states;
        std::vector<std::string> mask;
        float weight = 1;
    };

    /// The base layer's states; the first is the default. Throws when there is none, or when one lacks a clip of some
    /// length.
    explicit AnimationGraph(const std::vector<AnimationState>& baseStates);

    /// Answers with the layer's index. Throws like the constructor.
    int AddLayer(const AnimationLayer& layer);
    /// For a parameter that no state reads, such as a flag that code keeps with the pose.
    void AddParameter(const std::string& name, float initial = 0);
    /// Names the bones of a humanoid rig, to be found by role.
    void SetHumanoid(const std::vector<std::pair<HumanBone, std::string>>& bones);

    const std::vector<Layer>& Layers() const { return layers; }
    const std::vector<State>& States(int layer = baseLayer) const { return layers[layer].states; }
    const std::vector<Parameter>& Parameters() const { return parameters; }
    const std::vector<Target>& Targets() const { return targets; }
    /// Empty for a role that the rig lacks, or when it is no humanoid.
    const std::array<std::string, humanBoneCount>& Humanoid() const { return humanoid; }

    // Each answers with an index, or `none`.
    int FindLayer(std::string_view name) const;
    int FindState(std::string_view name, int layer = baseLayer) const;
    int FindParameter(std::string_view name) const;

private:
    Layer CompileLayer(const std::string& name, const std::vector<AnimationState>& states);
    State Compile(const AnimationState& description);
    int AddParameterOnce(const std::string& name, float initial);
    int AddTarget(const AnimationTrack& track);

    std::vector<Layer> layers;
    std::vector<Parameter> parameters;
    std::vector<Target> targets;
    std::array<std::string, humanBoneCount> humanoid;
};
