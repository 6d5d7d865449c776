/*
 * Poses scene nodes from an animation graph's clips, once per animation phase for each active and
 * enabled animator. The first call that needs layers, parameters or bones binds the animator: the
 * graph's targets, and then the humanoid's other bones, become slots, and poses, driven parts and
 * masks are all indexed by slot. An evaluation advances and samples every layer into a pose of its
 * own, lays the layers over one another with an optional IK pass between, writes the nodes and
 * then starts any return to a default state. Orders such as a cross-fade change the playback
 * alone, so the nodes follow at the next evaluation. The rest pose is read from the nodes at
 * binding, so they must stand in it by then.
 */
#include "engine/animation/animator.h"

#include "engine/animation/two_bone.h"
#include "engine/math/smooth_damp.h"
#include "engine/scene/world.h"

namespace {

/// Runs the enabled animators, in the order they were enabled.
class Animators : public System {
public:
    std::vector<Animator*> enabled;

    void OnPhase(Phase phase) override {
        if (phase != Phase::Animation) return;
        // An IK pass may enable, disable or destroy animators while they run.
        running.assign(enabled.begin(), enabled.end());
        // Handles are walked instead of pointers, so that an animator destroyed by an earlier one
        // tests false here. One that is newly enabled during the walk is not in the copy and waits
        // for the next animation phase.
        for (const Handle<Animator>& animator : running) {
            if (!animator || !animator->IsActiveAndEnabled()) continue;
            animator->Evaluate(animator->useUnscaledTime ? Time().UnscaledDelta() : Time().Delta());
        }
    }

private:
    // A member, so that its storage is reused from frame to frame.
    std::vector<Handle<Animator>> running;
};

// Brings progress into one pass. A looping 1.25 becomes 0.25, while a clip that does not loop
// stays at 1, which is what `ReturnToDefaults` waits for. The quotients passed in may be infinite
// or not a number, and those start the pass again at 0.
float Confined(float progress, bool loops) {
    if (!std::isfinite(progress)) return 0;
    return loops ? Repeat(progress, 1) : Clamp01(progress);
}

int RoleIndex(HumanBone role) {
    return static_cast<int>(role);
}

}  // namespace

// An unknown layer or state has already been warned of by `StateIndex`, and leaves what is playing
// untouched.
void Animator::CrossFade(int layer, std::string_view state, float seconds, float offset) {
    if (const int index = StateIndex(layer, state); index != AnimationGraph::none) Begin(layer, index, seconds, offset);
}

// A weight that is not finite counts as 0, since `Clamp01` alone cannot be relied on to turn NaN
// into a usable weight.
void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer) && layer != baseLayer) layers[layer].weight = Clamp01(std::isfinite(weight) ? weight : 0);
}

float Animator::LayerWeight(int layer) {
    return HasLayer(layer) ? layers[layer].weight : 0;
}

int Animator::LayerIndex(std::string_view name) {
    const int index = graph ? graph->FindLayer(name) : AnimationGraph::none;
    if (index == AnimationGraph::none) WarnUnknown("layer", name);
    return index;
}

// Asks the graph directly, so unlike the other queries it neither binds the animator nor warns
// about an unknown name.
bool Animator::HasState(std::string_view state, int layer) const {
    return graph && graph->FindState(state, layer) != AnimationGraph::none;
}

// The view points at the graph's own string, so it holds for as long as the graph does.
std::string_view Animator::CurrentState(int layer) {
    return HasLayer(layer) ? StateOf(layer, layers[layer].current).name : std::string_view{};
}

// `Begin` makes the new state current at once, so during a fade the current state is the one
// fading in.
std::string_view Animator::NextState(int layer) {
    return InTransition(layer) ? CurrentState(layer) : std::string_view{};
}

bool Animator::InTransition(int layer) {
    return HasLayer(layer) && layers[layer].fadeLeft > 0;
}

float Animator::Duration(std::string_view state, int layer) {
    const int index = StateIndex(layer, state);
    return index == AnimationGraph::none ? 0 : DurationOf(graph->States(layer)[index]);
}

// Dropping the spring's speed makes a later damped change start from standstill instead of with
// the momentum of an earlier one.
void Animator::SetFloat(std::string_view parameter, float value) {
    if (const int index = ParameterIndex(parameter); index != AnimationGraph::none) {
        parameters[index] = value;
        parameterSpeeds[index] = 0;
    }
}

// The speed is kept per parameter, so each parameter should be damped by one caller per step; a
// second call in the same frame would advance the spring again.
void Animator::SetFloat(std::string_view parameter, float value, float dampSeconds, float deltaSeconds) {
    const int index = ParameterIndex(parameter);
    if (index == AnimationGraph::none) return;
    Vec<1> rate{parameterSpeeds[index]};
    parameters[index] = SmoothDamp(Vec<1>{parameters[index]}, Vec<1>{value}, rate, dampSeconds, deltaSeconds).x;
    parameterSpeeds[index] = rate.x;
}

float Animator::GetFloat(std::string_view parameter) {
    const int index = ParameterIndex(parameter);
    return index == AnimationGraph::none ? 0 : parameters[index];
}

Handle<Node> Animator::Bone(HumanBone role) {
    const int slot = Bind() ? boneSlots[RoleIndex(role)] : AnimationGraph::none;
    return slot == AnimationGraph::none ? Handle<Node>{} : nodes[slot];
}

// The height was measured in the node's own space, so it is scaled here at each call: 0.1 under a
// vertical scale of 2 gives 0.2.
float Animator::FeetBottomHeight() {
    return Bind() ? feetBottom * GetNode().WorldScale().y : 0;
}

// The comparison also turns away a NaN weight. A second goal for the same foot replaces the first.
void Animator::SetFootGoal(BodySide side, Vec3 position, float weight) {
    if (IsFinite(position) && weight > 0) goals.feet[side == BodySide::Left ? 0 : 1] = {{position, Clamp01(weight)}};
}

void Animator::SetBodyOffset(Vec3 offset) {
    if (IsFinite(offset)) goals.bodyOffset = offset;
}

void Animator::SetLookAt(Vec3 point, float weight, float bodyWeight, float headWeight) {
    // Written as a negation so that a NaN weight is turned away along with zero and negative ones.
    if (!IsFinite(point) || !(weight > 0)) return;
    goals.lookAt = point;
    goals.lookWeight = Clamp01(weight);
    goals.bodyWeight = Clamp01(bodyWeight);
    goals.headWeight = Clamp01(headWeight);
}

// Parameters are restored before any state begins, because `Begin` reads them to work out a
// blend's duration. The poses last shown stay in place until the next evaluation.
void Animator::Rebind() {
    if (!Bind()) return;
    parameters.clear();
    for (const auto& parameter : graph->Parameters()) parameters.push_back(parameter.initial);
    parameterSpeeds.assign(parameters.size(), 0);
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        layers[layer].weight = layer == baseLayer ? 1 : Clamp01(graph->Layers()[layer].weight);
        Begin(layer, AnimationGraph::defaultState, 0, 0);
    }
}

void Animator::Evaluate(float seconds) {
    if (!Bind()) return;
    for (int layer = 0; layer < std::ssize(layers); ++layer) SampleLayer(layer, seconds);

    // With one layer and no IK its pose can be written as it is, without a copy.
    if (layers.size() == 1 && !ikGoals) {
        WriteNodes(layers.front().shown);
    } else {
        // The work goes on in a copy, because `shown` is what the next cross-fade starts from and
        // must stay free of IK corrections and of other layers.
        layered = layers.front().shown;
        if (ikGoals) RunIKPass(baseLayer, layered);
        for (int layer = 1; layer < std::ssize(layers); ++layer) LayOver(layer);
        WriteNodes(layered);
    }
    // Runs after the nodes are written, so that the last pose of an ending state is seen before
    // its fade begins.
    ReturnToDefaults();
}

void Animator::OnEnable() {
    Service<Animators>().enabled.push_back(this);
}

void Animator::OnDisable() {
    std::erase(Service<Animators>().enabled, this);
}

// The order matters. Humanoid bones reuse the slots of targets, so those come first; the rest pose
// must have all its slots before it is copied; masks need both the layers and the slots; `Rebind`
// needs them all. `bound` is set at the start because `Rebind` calls back into this method, which
// must then return at once.
bool Animator::Bind() {
    if (bound || !graph) return bound;
    bound = true;
    BindNodes();
    BindHumanoid();
    blendPartner = rest;
    layers.resize(graph->Layers().size());
    for (LayerPlay& layer : layers) layer.shown = layer.fadeSource = rest;
    BindMasks();
    Rebind();
    return true;
}

// Slot i must be the graph's target i, because motions index poses by target. A node that is not
// found therefore still gets a slot, with an empty handle that `WriteNodes` skips.
void Animator::BindNodes() {
    for (const auto& target : graph->Targets()) {
        // An empty name stands for the animator's own node.
        Node* found = target.name.empty() ? &GetNode() : GetNode().FindChild(target.name);
        if (!found) WarnUnknown("node", target.name);
        AddSlot(found,
                found ? NodePose{found->LocalPosition(), found->LocalRotation(), found->LocalScale()} : NodePose{});
        parts.back() = target;
    }
}

void Animator::BindHumanoid() {
    boneSlots.fill(AnimationGraph::none);
    const auto& names = graph->Humanoid();
    if (std::ranges::all_of(names, &std::string::empty)) return;

    std::array<Node*, humanBoneCount> found{};
    GetNode().Visit([&](Node& node) {
        const std::string_view name = StrippedName(node.name);
        // The first node visited with a role's name keeps the role. The loop does not stop at a
        // match, so one node may fill several roles.
        for (int role = 0; role < humanBoneCount; ++role) {
            if (!found[role] && !names[role].empty() && names[role] == name) found[role] = &node;
        }
    });

    const Quat intoAnimator = Inverse(GetNode().Rotation());
    for (int role = 0; role < humanBoneCount; ++role) {
        Node* bone = found[role];
        if (!bone) {
            if (!names[role].empty()) WarnUnknown("bone", names[role]);
            continue;
        }
        // A bone that a clip already moves keeps its slot, so that two slots do not write the same
        // node. Others are added after the targets, which leaves the targets' indices as they
        // were.
        const auto slot = std::ranges::find(nodes, Handle<Node>(bone));
        boneSlots[role] = slot != nodes.end()
                              ? static_cast<int>(slot - nodes.begin())
                              : AddSlot(bone, {bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()});
        // The IK pass moves and turns these, so they must be written afresh every frame.
        parts[boneSlots[role]].moves = parts[boneSlots[role]].turns = true;
        // The animator's forward direction, carried into the bone's own space. Multiplying it
        // later by the bone's current world rotation tells which way the bone's front has turned.
        facings[role] = Inverse(intoAnimator * bone->Rotation()) * axis::forward;
    }

    // Takes the lower of the two feet, so heights of 0.12 and 0.10 give 0.10. Infinity marks that
    // no foot was found, and becomes 0 below.
    feetBottom = infinity;
    for (const HumanBone foot : {HumanBone::LeftFoot, HumanBone::RightFoot}) {
        if (Node* bone = found[RoleIndex(foot)]) {
            feetBottom = std::min(feetBottom, GetNode().InverseTransformPoint(bone->Position()).y);
        }
    }
    if (feetBottom == infinity) feetBottom = 0;
}

// Works out one flag per slot once, so that laying a layer over the others needs no search of the
// node tree. It appends to the flags, so it must run once per binding.
void Animator::BindMasks() {
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        const auto& mask = graph->Layers()[layer].mask;
        std::vector<Node*> roots;
        if (!mask.empty()) {
            GetNode().Visit([&](Node& node) {
                if (std::ranges::find(mask, StrippedName(node.name)) != mask.end()) roots.push_back(&node);
            });
        }
        for (const std::string& name : mask) {
            if (std::ranges::none_of(roots, [&](Node* root) { return StrippedName(root->name) == name; })) {
                WarnUnknown("node", name);
            }
        }
        std::vector<bool>& masked = layers[layer].masked;
        for (const Handle<Node>& node : nodes) {
            // A slot whose node was not found stays outside any mask that names nodes, while an
            // empty mask takes in every slot.
            masked.push_back(mask.empty() ||
                             (node && std::ranges::any_of(roots, [&](Node* root) { return node->IsWithin(*root); })));
        }
    }
}

// The one place where slots are added, which keeps `nodes`, `parts` and `rest` the same length.
// The part flags start cleared, so the caller must set what is to be driven.
int Animator::AddSlot(Node* node, NodePose pose) {
    nodes.emplace_back(node);
    parts.push_back({});
    rest.push_back(pose);
    return static_cast<int>(nodes.size()) - 1;
}

// Also binds on first use, so orders may come before the first evaluation. Without a graph it
// answers false and gives no warning of its own.
bool Animator::HasLayer(int layer) {
    if (!Bind()) return false;
    const bool known = layer >= 0 && layer < std::ssize(layers);
    if (!known) WarnUnknown("layer", std::to_string(layer));
    return known;
}

int Animator::StateIndex(int layer, std::string_view state) {
    // The layer is checked first because the graph's `States` indexes its layers without a check.
    const int index = HasLayer(layer) ? graph->FindState(state, layer) : AnimationGraph::none;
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

const AnimationGraph::State& Animator::StateOf(int layer, const Playback& playback) const {
    return graph->States(layer)[playback.state];
}

// Reads the old fade and playback before replacing them, so the order of these lines matters. With
// no fade under way, the state being left keeps playing while it fades out; during a fade, the
// mixture on show is frozen and becomes the source, which avoids a jump.
void Animator::Begin(int layer, int state, float fadeSeconds, float offset) {
    LayerPlay& play = layers[layer];
    play.leaving = play.fadeLeft > 0 ? std::nullopt : std::optional{play.current};
    play.fadeSource = play.shown;
    play.fadeDuration = play.fadeLeft = fadeSeconds;
    const auto& started = graph->States(layer)[state];
    // The offset is in seconds and progress is a fraction: 0.5 seconds into a pass of 2 seconds
    // starts at 0.25.
    play.current = {state, Confined(offset / DurationOf(started), started.Loops())};
}

// Needs the motions in rising order of `at`. With points at 0, 2 and 6, a value of 3 lies between
// the second and the third with a share of 0.25. A value exactly on a point takes that point as
// `from`. Beyond either end, both references name the outermost motion.
Animator::Mix Animator::MixOf(const AnimationGraph::State& state) const {
    const float value = state.blendParameter == AnimationGraph::none ? 0 : parameters[state.blendParameter];
    const auto next = std::ranges::upper_bound(state.motions, value, {}, &AnimationGraph::Motion::at);
    const auto& from = next == state.motions.begin() ? *next : *std::prev(next);
    const auto& to = next == state.motions.end() ? from : *next;
    return {from, to, InverseLerp(from.at, to.at, value)};
}

/// Each motion's share of a two-dimensional blend. Each point's influence falls evenly from 1 at the point to 0 at
/// every other point, along the line to it; the least of those is the point's, and the shares are these, scaled to
/// add up to 1. At a point, that motion shows alone.
const std::vector<float>& Animator::PlaneWeights(const AnimationGraph::State& state) const {
    const Vec2 at{parameters[state.blendParameter], parameters[state.blendParameterY]};
    // One buffer serves every state, so a returned reference holds until the next call for another
    // state or other parameter values.
    std::vector<float>& weights = planeWeights;
    // A frame asks twice, to advance the state and to sample it.
    if (&state == weighedState && at == weighedAt) return weights;
    weighedState = &state;
    weighedAt = at;
    weights.clear();
    float sum = 0;
    // With points at (0, 0), (1, 0) and (0, 1) and the parameters at (0.5, 0.5), each point's
    // least influence is 0.5. They sum to 1.5, so each motion gets a third.
    for (const auto& motion : state.motions) {
        const Vec2 point{motion.at, motion.atY};
        float influence = 1;
        for (const auto& other : state.motions) {
            const Vec2 toOther = Vec2{other.at, other.atY} - point;
            const float span = Dot(toOther, toOther);
            // Skips the point itself and any other at the same place, where the division would be
            // by 0.
            if (span > 0) influence = std::min(influence, 1 - Dot(at - point, toOther) / span);
        }
        weights.push_back(std::isfinite(influence) ? std::max(0.0f, influence) : 0);
        sum += weights.back();
    }
    // A sum of 0 cannot be scaled up to 1, so the motions share equally: four get 0.25 each.
    if (sum <= 0) {
        weights.assign(state.motions.size(), 1.0f / static_cast<float>(state.motions.size()));
    } else {
        for (float& weight : weights) weight /= sum;
    }
    return weights;
}

// Blended clips share one progress, so the pass takes the weighted mean of their lengths. Half of
// a 1-second clip and half of a 2-second clip make 1.5 seconds.
float Animator::DurationOf(const AnimationGraph::State& state) const {
    if (state.blendParameterY == AnimationGraph::none) return MixOf(state).Duration();
    const std::vector<float>& weights = PlaneWeights(state);
    float duration = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) duration += weights[i] * state.motions[i].clip->duration;
    return duration;
}

void Animator::Advance(int layer, Playback& playback, float seconds) const {
    const auto& state = StateOf(layer, playback);
    const float rate =
        state.speed * (state.speedParameter == AnimationGraph::none ? 1 : parameters[state.speedParameter]);
    // At a rate of 2, a step of 0.1 seconds through a pass of 0.8 adds 0.25. Whether a blend wraps
    // round or stops is decided by its first motion.
    playback.progress = Confined(playback.progress + seconds * rate / DurationOf(state), state.Loops());
}

void Animator::Sample(int layer, const Playback& playback, std::vector<NodePose>& poses) {
    const auto& state = StateOf(layer, playback);
    // Starting from rest gives every slot that the motions do not touch its rest pose, instead of
    // what an earlier state left there.
    poses = rest;
    if (state.blendParameterY == AnimationGraph::none) {
        const Mix mix = MixOf(state);
        mix.from.Sample(playback.progress, poses);
        if (mix.share == 0) return;

        mix.to.Sample(playback.progress, blendPartner);
        for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = Blend(poses[i], blendPartner[i], mix.share);
        BackToRest(mix.to);
        return;
    }

    // The motions are laid one over another, each by its share of what has been laid so far and itself.
    const std::vector<float>& weights = PlaneWeights(state);
    // Shares of 0.5, 0.25 and 0.25 are laid as the whole first motion, then a third of the second,
    // then a quarter of the third, which leaves each with its own share in the end.
    float laid = 0;
    for (std::size_t motion = 0; motion < weights.size(); ++motion) {
        if (weights[motion] <= 0) continue;
        laid += weights[motion];
        // Holds for the first motion with a share: there is nothing to blend it with yet, so it is
        // sampled straight into the result.
        if (laid == weights[motion]) {
            state.motions[motion].Sample(playback.progress, poses);
            continue;
        }
        state.motions[motion].Sample(playback.progress, blendPartner);
        const float share = weights[motion] / laid;
        for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = Blend(poses[i], blendPartner[i], share);
        BackToRest(state.motions[motion]);
    }
}

// Keeps `blendPartner` equal to the rest pose between uses. Only the slots that the motion touched
// are restored, which is cheaper than copying the whole pose.
void Animator::BackToRest(const AnimationGraph::Motion& sampled) {
    for (const int target : sampled.targets) blendPartner[target] = rest[target];
}

void Animator::SampleLayer(int layer, float seconds) {
    LayerPlay& play = layers[layer];
    Advance(layer, play.current, seconds * speed);
    Sample(layer, play.current, play.shown);

    // The fade runs on the time passed in, without the animator's `speed`, so a cross-fade still
    // completes at speed 0.
    play.fadeLeft = std::max(0.0f, play.fadeLeft - seconds);
    if (play.fadeLeft > 0) {
        // Without a leaving state, `fadeSource` keeps the still pose that `Begin` stored.
        if (play.leaving) {
            Advance(layer, *play.leaving, seconds * speed);
            Sample(layer, *play.leaving, play.fadeSource);
        }
        // With 0.1 of 0.4 seconds left, the new state has a share of 0.75. The divisor is above 0
        // here, because a cut leaves no time on the fade.
        const float share = 1 - play.fadeLeft / play.fadeDuration;
        for (std::size_t i = 0; i < play.shown.size(); ++i) {
            play.shown[i] = Blend(play.fadeSource[i], play.shown[i], share);
        }
    }
}

void Animator::LayOver(int layer) {
    const LayerPlay& play = layers[layer];
    // A layer without weight gets no IK pass either, though its states have still advanced.
    if (play.weight <= 0) return;
    const std::vector<NodePose>* over = &play.shown;
    if (ikGoals) {
        // The IK pass sees the layer at full weight over those below it. The weight and the mask
        // are applied afterwards, so what the pass does to bones outside the mask is dropped.
        overlay = layered;
        for (std::size_t i = 0; i < overlay.size(); ++i) {
            if (play.masked[i]) overlay[i] = play.shown[i];
        }
        RunIKPass(layer, overlay);
        over = &overlay;
    }
    for (std::size_t i = 0; i < layered.size(); ++i) {
        if (play.masked[i]) layered[i] = play.weight >= 1 ? (*over)[i] : Blend(layered[i], (*over)[i], play.weight);
    }
}

void Animator::RunIKPass(int layer, std::vector<NodePose>& poses) {
    if (!ikGoals) return;
    // The nodes must stand in this pose before the callback reads them and before the solvers turn
    // them.
    WriteNodes(poses);
    // Clears the goals of the previous pass, and with them any that were set outside a pass.
    goals = {};
    RunGuarded([&] { ikGoals->SetIKGoals(*this, layer); });
    // The callback may have cleared `ikGoals`, in which case its goals are not applied.
    if (!ikGoals || !bound) return;

    const bool reaches = goals.bodyOffset != Vec3{} || goals.feet[0] || goals.feet[1];
    if (reaches) ReachForGoals();
    if (goals.lookAt) LookAtGoal();
    if (!reaches && !goals.lookAt) return;

    for (const int slot : boneSlots) {
        if (slot == AnimationGraph::none || !nodes[slot]) continue;
        const Node& bone = *nodes[slot];
        // The solvers work on the nodes themselves, so the result is read back into the pose;
        // otherwise the next write would undo it. Only humanoid slots can have been changed by
        // them.
        poses[slot] = {bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale()};
    }
}

void Animator::ReachForGoals() {
    const Handle<Node> hips = Bone(HumanBone::Hips);
    // Comes before the legs are solved, because moving the hips carries the thighs along and
    // changes how far each foot has to reach.
    if (hips && goals.bodyOffset != Vec3{}) hips->SetPosition(hips->Position() + goals.bodyOffset);

    constexpr std::array<std::array<HumanBone, 3>, 2> legs{{
        {HumanBone::LeftThigh, HumanBone::LeftShin, HumanBone::LeftFoot},
        {HumanBone::RightThigh, HumanBone::RightShin, HumanBone::RightFoot},
    }};
    for (int side = 0; side < 2; ++side) {
        if (!goals.feet[side]) continue;
        const Handle<Node> thigh = Bone(legs[side][0]);
        const Handle<Node> shin = Bone(legs[side][1]);
        const Handle<Node> foot = Bone(legs[side][2]);
        if (!thigh || !shin || !foot) continue;
        // Knees bend toward the front of the thigh, as at rest.
        const Vec3 kneeward = thigh->Rotation() * facings[RoleIndex(legs[side][0])];
        const auto& [position, weight] = *goals.feet[side];
        SolveTwoBone(*thigh, *shin, *foot, position, thigh->Position() + kneeward, weight);
    }
}

void Animator::LookAtGoal() {
    // When both roles name the same bone, it is taken once, as the spine; otherwise it would be
    // turned twice.
    const bool hasChest = Bone(HumanBone::Chest) && Bone(HumanBone::Chest) != Bone(HumanBone::Spine);
    const std::array body{HumanBone::Spine, HumanBone::Chest};
    TurnToward(std::span(body).first(hasChest ? 2 : 1), hasChest ? HumanBone::Chest : HumanBone::Spine,
               goals.lookWeight * goals.bodyWeight);
    // Follows the body's turn, which has already carried the head part of the way, so that the
    // neck and head make up a share of what is left.
    TurnToward(std::array{HumanBone::Neck, HumanBone::Head}, HumanBone::Head, goals.lookWeight * goals.headWeight);
}

/// Shares a turn out along a chain of bones, lowest first, so that `facing` turns `share` of the way to the goal. Each
/// bone takes its part of what remains, measured afresh, so that a share of 1 faces it exactly.
void Animator::TurnToward(std::span<const HumanBone> chain, HumanBone facing, float share) {
    const Handle<Node> leader = Bone(facing);
    if (!leader || share <= 0) return;
    // Room for two bones; further roles in a chain would be left out.
    std::array<Node*, 2> turned{};
    std::size_t count = 0;
    for (const HumanBone role : chain) {
        if (const Handle<Node> bone = Bone(role); bone && count < turned.size()) turned[count++] = bone.Get();
    }
    for (std::size_t i = 0; i < count; ++i) {
        const float done = share * static_cast<float>(i) / static_cast<float>(count);
        // For a share of 0.8 over two bones, the first takes 0.4 of the turn. The second takes 0.4
        // / 0.6, or two thirds, of the remainder, which brings the total to 0.8. With a share of
        // at most 1, `done` stays below 1, so the divisor is above 0.
        const float part = (share * static_cast<float>(i + 1) / static_cast<float>(count) - done) / (1 - done);
        const Vec3 faces = leader->Rotation() * facings[RoleIndex(facing)];
        const Quat turn = FromToRotation(faces, *goals.lookAt - leader->Position());
        // The turn is in world space, so it is applied on the left of the bone's world rotation.
        // Normalizing keeps rounding errors from building up.
        turned[i]->SetRotation(glm::normalize(SlerpUnclamped(Quat{}, turn, part) * turned[i]->Rotation()));
    }
}

// What a slot does not drive is written back as the node has it now, so other code may control,
// say, the scale of a bone that clips merely turn.
void Animator::WriteNodes(const std::vector<NodePose>& poses) const {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node* target = nodes[i].Get();
        if (!target || (target == &GetNode() && !applyRootMotion)) continue;
        const auto& driven = parts[i];
        target->SetLocalTransform(driven.moves ? poses[i].position : target->LocalPosition(),
                                  driven.turns ? poses[i].rotation : target->LocalRotation(),
                                  driven.scales ? poses[i].scale : target->LocalScale());
    }
}

void Animator::ReturnToDefaults() {
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        const auto& returnFade = StateOf(layer, layers[layer].current).returnFade;
        // Progress stays at 1 when a clip that does not loop has ended. `Begin` moves the layer on
        // to a playback at 0, so the return is not ordered again on the next frame.
        if (returnFade && layers[layer].current.progress >= 1) {
            Begin(layer, AnimationGraph::defaultState, *returnFade, 0);
        }
    }
}
