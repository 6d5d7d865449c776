#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/animation/animation_clip.h"

/// A clip, and the value of a parameter at which a blend shows it alone.
struct BlendPoint {
    float at = 0;
    const AnimationClip* clip = nullptr;
};

/// Something an animator can be told to play: one clip, or a blend of clips that keep in step.
struct AnimationState {
    std::string name;
    const AnimationClip* clip = nullptr;
    std::vector<BlendPoint> blend;  // in place of `clip`, in rising order
    std::string blendParameter;     // starts at 0
    float speed = 1;
    std::string speedParameter;  // multiplies `speed`; starts at 1
    /// When set, the state ends by fading back to the default state over this many seconds.
    std::optional<float> returnFade;
};

/// The states of one kind of thing, with every name looked up once for all the animators that share it.
/// The clips must outlive it.
class AnimationGraph {
public:
    static constexpr int none = -1;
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
        const AnimationClip* clip = nullptr;
        std::vector<int> targets;  // of each track

        /// `poses` holds one pose for each of the graph's targets.
        void Sample(float progress, std::span<NodePose> poses) const;
    };

    struct State {
        std::string name;
        std::vector<Motion> motions;
        int blendParameter = none;
        float speed = 1;
        int speedParameter = none;
        std::optional<float> returnFade;

        bool Loops() const { return motions.front().clip->loops; }
    };

    /// The first state is the default. Throws when there is none, or when one lacks a clip of some length.
    explicit AnimationGraph(const std::vector<AnimationState>& descriptions);

    const std::vector<State>& States() const { return states; }
    const std::vector<Parameter>& Parameters() const { return parameters; }
    const std::vector<Target>& Targets() const { return targets; }

    // Both answer with an index, or `none`.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    State Compile(const AnimationState& description);
    int AddParameter(const std::string& name, float initial);
    int AddTarget(const AnimationTrack& track);

    std::vector<State> states;
    std::vector<Parameter> parameters;
    std::vector<Target> targets;
};
