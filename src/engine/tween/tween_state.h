#pragma once

#include "engine/scene/system.h"
#include "engine/tween/tween.h"

/// A running tween or sequence. Only this folder uses it; everyone else holds a `Tween`.
class TweenState final : public Tracked {
public:
    struct Member {
        Handle<TweenState> tween;
        float startsAt = 0;
    };

    Lifetime target;
    TweenTiming timing;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    float timeScale = 1;
    float elapsed = 0;

    std::vector<Member> members;  // of a sequence
    bool inSequence = false;

    bool HasEnded() const { return !GetLifetime().IsAlive(); }
    /// Delays and cycles included.
    float TotalDuration() const;

    /// Shows the moment `elapsed`, without ending.
    void Sample();
    /// Shows that moment, and completes if it is the end.
    void Seek(float seconds);
    void Complete();
    void Stop();

private:
    void Apply(int cycle, float progress);
};

class TweenSystem final : public System {
public:
    TweenState& Create(const Tracked& target, const TweenTiming& timing);
    SystemOrder Order() const override { return SystemOrder::Tweens; }
    void OnPhase(Phase phase) override;

private:
    std::vector<std::unique_ptr<TweenState>> tweens;
};
