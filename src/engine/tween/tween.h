#pragma once

#include <functional>
#include <optional>

#include "engine/math/curve.h"
#include "engine/math/ease.h"
#include "engine/scene/node.h"

enum class CycleMode { Restart, Yoyo };

/// How a tween runs, whatever it moves.
struct TweenTiming {
    static constexpr int endless = -1;

    float duration = 0.3f;  // seconds a cycle, the delays aside
    Ease ease = Ease::OutQuad;
    Curve curve;  // used in place of `ease` unless empty
    int cycles = 1;
    CycleMode cycleMode = CycleMode::Restart;
    float startDelay = 0;  // before every cycle
    float endDelay = 0;    // after every cycle
    bool unscaled = false;
};

/// A whole animation of one value, as content sets it.
template <class T>
struct TweenSettings {
    std::optional<T> from;  // none: the value at the moment the tween begins to move
    T to{};
    TweenTiming timing;
};

class TweenState;

/// Refers to a tween. Safe to use when empty, and after the tween has ended. A tween dies quietly with its target, but
/// runs on while the target is only inactive.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    bool IsRunning() const;
    /// Leaves the value as it is and skips the callback.
    void Stop() const;
    /// Jumps to the end and runs the callback before returning.
    void Complete() const;
    /// Sets the callback. It is skipped if the tween's target is gone.
    Tween OnComplete(std::function<void()> callback) const;
    /// The same, for a callback that also needs `owner` to exist.
    Tween OnComplete(const Tracked& owner, std::function<void()> callback) const;
    void SetTimeScale(float scale) const;

    Wait operator co_await() const {
        return Until([*this] { return !IsRunning(); });
    }

protected:
    friend class Sequence;
    Handle<TweenState> state;
};

/// Several tweens played as one, on the sequence's clock. Add them in the frame it was made.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create(const Tracked& owner, bool unscaled = false);

    /// Starts together with the tween added before it.
    const Sequence& Group(Tween tween) const;
    /// Starts when all added before it have ended.
    const Sequence& Chain(Tween tween) const;
    const Sequence& Insert(float seconds, Tween tween) const;
};

/// The root of all tweens: calls `apply` with the eased progress every frame, the last time with its exact end.
Tween TweenProgress(const Tracked& target, const TweenTiming& timing, std::function<void(float)> apply);

Tween Delay(const Tracked& owner, float seconds, std::function<void()> callback = {}, bool unscaled = false);

/// Animates any property of `target`, through `T get()` and `set(T)`.
template <class T, class Get, class Set>
Tween TweenProperty(const Tracked& target, const TweenSettings<T>& settings, Get get, Set set) {
    return TweenProgress(target, settings.timing, [from = settings.from, to = settings.to, get, set](float t) mutable {
        if (!from) from = get();
        if constexpr (std::same_as<T, Quat>) {
            set(t == 1 ? to : SlerpUnclamped(*from, to, t));
        } else {
            set(t == 1 ? to : LerpUnclamped(*from, to, t));
        }
    });
}

/// Animates a field of `target`.
template <class T>
Tween TweenField(const Tracked& target, T& field, const TweenSettings<T>& settings) {
    return TweenProperty(target, settings, [&field] { return field; }, [&field](const T& value) { field = value; });
}

/// Hands `set` the values between two.
template <class T, class Set>
Tween TweenValue(const Tracked& owner, T from, T to, const TweenTiming& timing, Set set) {
    return TweenProperty(owner, TweenSettings<T>{from, to, timing}, [from] { return from; }, std::move(set));
}

Tween TweenPosition(Node& node, const TweenSettings<Vec3>& settings);
Tween TweenLocalPosition(Node& node, const TweenSettings<Vec3>& settings);
Tween TweenRotation(Node& node, const TweenSettings<Quat>& settings);
Tween TweenLocalRotation(Node& node, const TweenSettings<Quat>& settings);
/// Blends the angles themselves, so it can turn further than half a circle.
Tween TweenLocalEuler(Node& node, const TweenSettings<Vec3>& settings);
Tween TweenScale(Node& node, const TweenSettings<Vec3>& settings);
Tween TweenUniformScale(Node& node, const TweenSettings<float>& settings);
