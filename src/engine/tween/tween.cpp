/*
 * Makes tweens and passes calls on a handle to its state, doing nothing when that is gone. The
 * property tweens all come down to TweenProgress, which registers a state with the tween system;
 * that system then advances it every frame. A sequence is a state of the same kind that drives its
 * members from its own clock.
 */
#include "engine/tween/tween.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_state.h"

Tween::Tween(TweenState& state) : state(state) {}

// The target is asked too, because a tween whose target has died is stopped only at the system's
// next update.
bool Tween::IsRunning() const {
    return state && state->target.IsAlive();
}

void Tween::Stop() const {
    if (state) state->Stop();
}

void Tween::Complete() const {
    if (state) state->Complete();
}

// There is one callback, so a second call replaces the first. On a tween that has already ended it
// is dropped and never runs.
Tween Tween::OnComplete(std::function<void()> callback) const {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(const Tracked& owner, std::function<void()> callback) const {
    return OnComplete([owner = owner.GetLifetime(), callback = std::move(callback)] {
        if (owner.IsAlive()) callback();
    });
}

void Tween::SetTimeScale(float scale) const {
    if (state) state->timeScale = scale;
}

// The length starts at zero and grows with each insert. Left empty until the next update, the
// sequence would complete at once.
Sequence Sequence::Create(const Tracked& owner, bool unscaled) {
    Sequence sequence;
    sequence.state = Service<TweenSystem>().Create(owner, {.duration = 0, .unscaled = unscaled});
    return sequence;
}

// After chaining 1 second and then 0.5, a grouped tween of 2 seconds starts at 1 and makes the
// whole 3 long; the next chained one starts at 3.
const Sequence& Sequence::Group(Tween tween) const {
    return Insert(state && !state->members.empty() ? state->members.back().startsAt : 0, tween);
}

const Sequence& Sequence::Chain(Tween tween) const {
    return Insert(state ? state->timing.duration : 0, tween);
}

// The mark keeps the system from advancing the member as well, so the member's own time scale and
// unscaled setting no longer count. An endless member makes the sequence endless.
const Sequence& Sequence::Insert(float seconds, Tween tween) const {
    if (!state || !tween.state) return *this;
    tween.state->inSequence = true;
    state->members.push_back({tween.state, seconds});
    state->timing.duration = std::max(state->timing.duration, seconds + tween.state->TotalDuration());
    return *this;
}

// Nothing is applied yet; the first call comes in the tween phase.
Tween TweenProgress(const Tracked& target, const TweenTiming& timing, std::function<void(float)> apply) {
    TweenState& state = Service<TweenSystem>().Create(target, timing);
    state.apply = std::move(apply);
    return Tween(state);
}

Tween Delay(const Tracked& owner, float seconds, std::function<void()> callback, bool unscaled) {
    return TweenProgress(owner, {.duration = seconds, .unscaled = unscaled}, {}).OnComplete(std::move(callback));
}

namespace {

// Binding a plain pointer works because the node is also the target, which is checked before an
// update.
template <class T>
Tween TweenTransform(Node& node, const TweenSettings<T>& settings, T (Node::*get)() const, void (Node::*set)(T)) {
    return TweenProperty(node, settings, std::bind_front(get, &node), std::bind_front(set, &node));
}

}  // namespace

Tween TweenPosition(Node& node, const TweenSettings<Vec3>& settings) {
    return TweenTransform(node, settings, &Node::Position, &Node::SetPosition);
}

Tween TweenLocalPosition(Node& node, const TweenSettings<Vec3>& settings) {
    return TweenTransform(node, settings, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween TweenRotation(Node& node, const TweenSettings<Quat>& settings) {
    return TweenTransform(node, settings, &Node::Rotation, &Node::SetRotation);
}

Tween TweenLocalRotation(Node& node, const TweenSettings<Quat>& settings) {
    return TweenTransform(node, settings, &Node::LocalRotation, &Node::SetLocalRotation);
}

Tween TweenLocalEuler(Node& node, const TweenSettings<Vec3>& settings) {
    return TweenProperty(
        node, settings, [&node] { return EulerAngles(node.LocalRotation()); },
        [&node](Vec3 degrees) { node.SetLocalRotation(Euler(degrees)); });
}

Tween TweenScale(Node& node, const TweenSettings<Vec3>& settings) {
    return TweenTransform<Vec3>(node, settings, &Node::LocalScale, &Node::SetLocalScale);
}

// The start is read from x alone: a node scaled (2, 1, 1) begins at 2 on every axis.
Tween TweenUniformScale(Node& node, const TweenSettings<float>& settings) {
    return TweenProperty(
        node, settings, [&node] { return node.LocalScale().x; }, [&node](float scale) { node.SetLocalScale(scale); });
}
