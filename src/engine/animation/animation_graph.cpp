/*
 * Compiles described states into layers that refer to parameters and nodes by index, so that
 * sampling needs no search by name. The constructor makes the base layer and `AddLayer` appends
 * others, both through `CompileLayer` and `Compile`. All layers share one list of parameters and
 * one of targets, so tracks that name the same node write to the same pose.
 */
#include "engine/animation/animation_graph.h"

#include <stdexcept>

#include <fmt/core.h>

namespace {

constexpr const char* baseLayerName = "Base";

template <class T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? AnimationGraph::none : static_cast<int>(found - list.begin());
}

}  // namespace

void AnimationGraph::Motion::Sample(float progress, std::span<NodePose> poses) const {
    // `targets[i]` is the pose that track i of the clip writes, so the clip's tracks must keep
    // their number and order once compiled, and `poses` needs an entry for each target of the
    // graph.
    for (std::size_t i = 0; i < targets.size(); ++i) clip->tracks[i].Sample(progress, poses[targets[i]]);
}

AnimationGraph::AnimationGraph(const std::vector<AnimationState>& baseStates) {
    // Compiled first, so the base is always layer 0.
    layers.push_back(CompileLayer(baseLayerName, baseStates));
}

int AnimationGraph::AddLayer(const AnimationLayer& layer) {
    Layer& added = layers.emplace_back(CompileLayer(layer.name, layer.states));
    added.mask = layer.mask;
    added.weight = layer.weight;
    return static_cast<int>(layers.size()) - 1;
}

void AnimationGraph::AddParameter(const std::string& name, float initial) {
    // The first to register a name sets its initial value; a name that a compiled state already
    // uses keeps the value it got there.
    AddParameterOnce(name, initial);
}

void AnimationGraph::SetHumanoid(const std::vector<std::pair<HumanBone, std::string>>& bones) {
    // Replaces the whole mapping: a role missing from `bones` ends up with an empty name.
    humanoid = {};
    for (const auto& [role, name] : bones) humanoid[static_cast<int>(role)] = name;
}

int AnimationGraph::FindLayer(std::string_view name) const {
    return IndexOf(layers, name);
}

int AnimationGraph::FindState(std::string_view name, int layer) const {
    return layer >= 0 && layer < std::ssize(layers) ? IndexOf(layers[layer].states, name) : none;
}

int AnimationGraph::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

AnimationGraph::Layer AnimationGraph::CompileLayer(const std::string& name, const std::vector<AnimationState>& states) {
    if (states.empty()) throw std::logic_error(fmt::format("The animation layer \"{}\" needs a state.", name));
    Layer layer{.name = name};
    for (const AnimationState& description : states) layer.states.push_back(Compile(description));
    return layer;
}

AnimationGraph::State AnimationGraph::Compile(const AnimationState& description) {
    // An empty parameter name yields `none`. Blend parameters start at 0 and speed parameters at
    // 1, unless the name is already registered.
    State state{.name = description.name,
                .blendParameter = AddParameterOnce(description.blendParameter, 0),
                .blendParameterY = AddParameterOnce(description.blendParameterY, 0),
                .speed = description.speed,
                .speedParameter = AddParameterOnce(description.speedParameter, 1),
                .returnFade = description.returnFade};

    // A state without blend points becomes a blend of one, its own clip at 0, so the loop below
    // serves both kinds.
    const auto points = description.blend.empty() ? std::vector{BlendPoint{0, description.clip}} : description.blend;
    for (const auto& [at, clip, atY] : points) {
        if (!clip || clip->duration <= 0) {
            throw std::logic_error(fmt::format("The animation state \"{}\" has nothing to play.", state.name));
        }
        Motion& motion = state.motions.emplace_back(Motion{.at = at, .atY = atY, .clip = clip});
        // One target for each track, in the order of the tracks, as `Motion::Sample` expects.
        for (const AnimationTrack& track : clip->tracks) motion.targets.push_back(AddTarget(track));
    }
    return state;
}

int AnimationGraph::AddParameterOnce(const std::string& name, float initial) {
    if (!name.empty() && FindParameter(name) == none) parameters.emplace_back(name, initial);
    return FindParameter(name);
}

int AnimationGraph::AddTarget(const AnimationTrack& track) {
    if (IndexOf(targets, track.node) == none) targets.emplace_back(track.node);
    const int index = IndexOf(targets, track.node);
    // The flags only gather: if one clip moves a node and another turns it, the shared target has
    // both set.
    targets[index].moves |= !track.positions.empty();
    targets[index].turns |= !track.rotations.empty();
    targets[index].scales |= !track.scales.empty();
    return index;
}
