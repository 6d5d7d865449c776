#include "engine/tween/tween_state.h"

#include "engine/scene/world.h"

namespace {

float CycleLength(const TweenTiming& timing) {
    return timing.startDelay + std::max(timing.duration, 0.0f) + timing.endDelay;
}

}  // namespace

float TweenState::TotalDuration() const {
    return timing.cycles < 0 ? infinity : CycleLength(timing) * static_cast<float>(std::max(timing.cycles, 1));
}

void TweenState::Apply(int cycle, float progress) {
    if (!apply) return;
    const float eased = timing.curve.IsEmpty() ? Eased(timing.ease, progress) : timing.curve.Evaluate(progress);
    const bool returning = timing.cycleMode == CycleMode::Yoyo && cycle % 2 == 1;
    if (!RunGuarded([&] { apply(returning ? 1 - eased : eased); })) Stop();
}

void TweenState::Sample() {
    for (std::size_t i = 0; i < members.size() && !HasEnded(); ++i) {
        const Member member = members[i];
        if (member.tween && elapsed >= member.startsAt) member.tween->Seek(elapsed - member.startsAt);
    }
    const float length = CycleLength(timing);
    if (HasEnded() || length <= 0 || elapsed < timing.startDelay) return;

    const int cycle = FloorToInt(elapsed / length);
    const float moving = elapsed - static_cast<float>(cycle) * length - timing.startDelay;
    Apply(cycle, timing.duration > 0 ? Clamp01(moving / timing.duration) : moving >= 0 ? 1 : 0);
}

void TweenState::Seek(float seconds) {
    // Sixty frames of a sixtieth must count as a whole second.
    constexpr float slack = 1e-5f;
    elapsed = seconds;
    if (!target.IsAlive()) {
        Stop();
    } else if (elapsed + slack >= TotalDuration()) {
        Complete();
    } else {
        Sample();
    }
}

void TweenState::Complete() {
    if (!target.IsAlive()) return Stop();
    // It ends first, so that whatever its last update sets off finds it no longer running.
    Expire();
    // Where two members move one value, the later must have the last word.
    if (!std::ranges::is_sorted(members, {}, &Member::startsAt))
        std::ranges::stable_sort(members, {}, &Member::startsAt);
    for (const Member& member : members) {
        if (member.tween) member.tween->Complete();
    }
    Apply(std::max(timing.cycles, 1) - 1, 1);
    if (onComplete && target.IsAlive()) RunGuarded(onComplete);
}

void TweenState::Stop() {
    Expire();
    for (const Member& member : members) {
        if (member.tween) member.tween->Stop();
    }
}

TweenState& TweenSystem::Create(const Tracked& target, const TweenTiming& timing) {
    TweenState& tween = *tweens.emplace_back(std::make_unique<TweenState>());
    tween.target = target.GetLifetime();
    tween.timing = timing;
    return tween;
}

void TweenSystem::OnPhase(Phase phase) {
    if (phase != Phase::Tweens) return;
    const std::size_t older = tweens.size();
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        TweenState& tween = *tweens[i];
        if (tween.HasEnded() || tween.inSequence) continue;
        if (i < older) {
            const float dt = tween.timing.unscaled ? Time().UnscaledDelta() : Time().Delta();
            tween.Seek(tween.elapsed + dt * tween.timeScale);
        } else if (tween.target.IsAlive()) {
            // Started by a callback just now: show its start, or this frame would be drawn with the old value.
            tween.Sample();
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->HasEnded(); });
}
