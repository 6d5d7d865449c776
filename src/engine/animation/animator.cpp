#include "engine/animation/animator.h"

#include "engine/scene/world.h"

namespace {

/// Runs the enabled animators, in the order they were enabled.
class Animators : public System {
public:
    std::vector<Animator*> enabled;

    void OnPhase(Phase phase) override {
        if (phase != Phase::Animation) return;
        for (Animator* animator : enabled) {
            animator->Evaluate(animator->useUnscaledTime ? Time().UnscaledDelta() : Time().Delta());
        }
    }
};

float Confined(float progress, bool loops) {
    if (!std::isfinite(progress)) return 0;
    return loops ? Repeat(progress, 1) : Clamp01(progress);
}

}  // namespace

void Animator::CrossFade(std::string_view state, float seconds, float offset) {
    if (const int index = StateIndex(state); index != AnimationGraph::none) Begin(index, seconds, offset);
}

std::string_view Animator::CurrentState() const {
    return graph ? graph->States()[current.state].name : std::string_view{};
}

float Animator::Duration(std::string_view state) {
    const int index = StateIndex(state);
    return index == AnimationGraph::none ? 0 : MixOf(index).Duration();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (const int index = ParameterIndex(parameter); index != AnimationGraph::none) parameters[index] = value;
}

float Animator::GetFloat(std::string_view parameter) {
    const int index = ParameterIndex(parameter);
    return index == AnimationGraph::none ? 0 : parameters[index];
}

void Animator::Rebind() {
    if (!Bind()) return;
    parameters.clear();
    for (const auto& parameter : graph->Parameters()) parameters.push_back(parameter.initial);
    Begin(AnimationGraph::defaultState, 0, 0);
}

void Animator::Evaluate(float seconds) {
    if (!Bind()) return;
    Advance(current, seconds * speed);
    Sample(current, shown);

    fadeLeft = std::max(0.0f, fadeLeft - seconds);
    if (fadeLeft > 0) {
        if (leaving) {
            Advance(*leaving, seconds * speed);
            Sample(*leaving, fadeSource);
        }
        const float share = 1 - fadeLeft / fadeDuration;
        for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = Blend(fadeSource[i], shown[i], share);
    }
    WriteNodes();

    const auto& returnFade = graph->States()[current.state].returnFade;
    if (returnFade && current.progress >= 1) Begin(AnimationGraph::defaultState, *returnFade, 0);
}

void Animator::OnEnable() {
    Service<Animators>().enabled.push_back(this);
}

void Animator::OnDisable() {
    std::erase(Service<Animators>().enabled, this);
}

bool Animator::Bind() {
    if (bound || !graph) return bound;
    bound = true;

    nodes.reserve(graph->Targets().size());
    rest.reserve(graph->Targets().size());
    for (const auto& target : graph->Targets()) {
        Node* found = target.name.empty() ? &GetNode() : GetNode().FindChild(target.name);
        if (!found) WarnUnknown("node", target.name);
        nodes.emplace_back(found);
        rest.push_back(found ? NodePose{found->LocalPosition(), found->LocalRotation(), found->LocalScale()}
                             : NodePose{});
    }
    shown = fadeSource = blendPartner = rest;
    Rebind();
    return true;
}

int Animator::StateIndex(std::string_view state) {
    const int index = Bind() ? graph->FindState(state) : AnimationGraph::none;
    if (index == AnimationGraph::none) WarnUnknown("state", state);
    return index;
}

int Animator::ParameterIndex(std::string_view parameter) {
    const int index = Bind() ? graph->FindParameter(parameter) : AnimationGraph::none;
    if (index == AnimationGraph::none) WarnUnknown("parameter", parameter);
    return index;
}

void Animator::WarnUnknown(std::string_view kind, std::string_view name) const {
    Log::WarnOnce(fmt::format("The animator of \"{}\" has no {} \"{}\".", GetNode().name, kind, name));
}

void Animator::Begin(int state, float fadeSeconds, float offset) {
    leaving = fadeLeft > 0 ? std::nullopt : std::optional{current};
    fadeSource = shown;
    fadeDuration = fadeLeft = fadeSeconds;
    current = {state, Confined(offset / MixOf(state).Duration(), graph->States()[state].Loops())};
}

Animator::Mix Animator::MixOf(int state) const {
    const auto& played = graph->States()[state];
    const float value = played.blendParameter == AnimationGraph::none ? 0 : parameters[played.blendParameter];
    const auto next = std::ranges::upper_bound(played.motions, value, {}, &AnimationGraph::Motion::at);
    const auto& from = next == played.motions.begin() ? *next : *std::prev(next);
    const auto& to = next == played.motions.end() ? from : *next;
    return {from, to, InverseLerp(from.at, to.at, value)};
}

void Animator::Advance(Playback& playback, float seconds) const {
    const auto& state = graph->States()[playback.state];
    const float rate =
        state.speed * (state.speedParameter == AnimationGraph::none ? 1 : parameters[state.speedParameter]);
    playback.progress = Confined(playback.progress + seconds * rate / MixOf(playback.state).Duration(), state.Loops());
}

void Animator::Sample(const Playback& playback, std::vector<NodePose>& poses) {
    const Mix mix = MixOf(playback.state);
    poses = rest;
    mix.from.Sample(playback.progress, poses);
    if (mix.share == 0) return;

    blendPartner = rest;
    mix.to.Sample(playback.progress, blendPartner);
    for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = Blend(poses[i], blendPartner[i], mix.share);
}

void Animator::WriteNodes() const {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node* target = nodes[i].Get();
        if (!target || (target == &GetNode() && !applyRootMotion)) continue;
        const auto& driven = graph->Targets()[i];
        target->SetLocalTransform(driven.moves ? shown[i].position : target->LocalPosition(),
                                  driven.turns ? shown[i].rotation : target->LocalRotation(),
                                  driven.scales ? shown[i].scale : target->LocalScale());
    }
}
