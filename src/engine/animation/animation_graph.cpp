#include "engine/animation/animation_graph.h"

#include <stdexcept>

#include <fmt/core.h>

namespace {

template <class T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? AnimationGraph::none : static_cast<int>(found - list.begin());
}

}  // namespace

void AnimationGraph::Motion::Sample(float progress, std::span<NodePose> poses) const {
    for (std::size_t i = 0; i < targets.size(); ++i) clip->tracks[i].Sample(progress, poses[targets[i]]);
}

AnimationGraph::AnimationGraph(const std::vector<AnimationState>& descriptions) {
    if (descriptions.empty()) throw std::logic_error("An animation graph needs a state.");
    for (const AnimationState& description : descriptions) states.push_back(Compile(description));
}

int AnimationGraph::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

int AnimationGraph::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

AnimationGraph::State AnimationGraph::Compile(const AnimationState& description) {
    State state{.name = description.name,
                .blendParameter = AddParameter(description.blendParameter, 0),
                .speed = description.speed,
                .speedParameter = AddParameter(description.speedParameter, 1),
                .returnFade = description.returnFade};

    const auto points = description.blend.empty() ? std::vector{BlendPoint{0, description.clip}} : description.blend;
    for (const auto& [at, clip] : points) {
        if (!clip || clip->duration <= 0) {
            throw std::logic_error(fmt::format("The animation state \"{}\" has nothing to play.", state.name));
        }
        Motion& motion = state.motions.emplace_back(at, clip);
        for (const AnimationTrack& track : clip->tracks) motion.targets.push_back(AddTarget(track));
    }
    return state;
}

int AnimationGraph::AddParameter(const std::string& name, float initial) {
    if (!name.empty() && FindParameter(name) == none) parameters.emplace_back(name, initial);
    return FindParameter(name);
}

int AnimationGraph::AddTarget(const AnimationTrack& track) {
    if (IndexOf(targets, track.node) == none) targets.emplace_back(track.node);
    const int index = IndexOf(targets, track.node);
    targets[index].moves |= !track.positions.empty();
    targets[index].turns |= !track.rotations.empty();
    targets[index].scales |= !track.scales.empty();
    return index;
}
