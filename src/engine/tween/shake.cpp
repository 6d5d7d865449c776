/*
 * Shakes nodes by adding a dying sine swing to the pose they rest in. Each shake is a tween that
 * writes only its own offset. In the same phase, once the tweens have run, the system adds up the
 * offsets for each node and channel and sets the node once, so overlapping shakes share one rest
 * pose.
 */
#include "engine/tween/shake.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_state.h"

namespace {

enum class Channel { Position, Rotation };

/// Adds up the shakes of each node, and remembers where the node rests.
class ShakeSystem final : public System {
public:
    Tween Start(Node& node, Channel channel, const ShakeSettings& settings) {
        auto offset = std::make_shared<Vec3>();
        // Each axis starts up to half a turn out of step, so shakes begun together do not swing
        // alike.
        const Vec3 phase = random.InsideUnitSphere() * pi;
        const TweenTiming timing{.duration = settings.duration, .ease = Ease::Linear, .unscaled = settings.unscaled};
        const Tween tween = TweenProgress(node, timing, [=](float t) {
            // The axes swing at slightly different rates, so that the path is no straight line.
            constexpr Vec3 detune{1, 0.83f, 1.13f};
            // A swing is half a sine wave: a frequency of 10 over 0.5 seconds ends at 5 pi, which
            // is five swings. The factor 1 - t brings the last offset to exactly zero.
            const float angle = pi * settings.frequency * settings.duration * t;
            *offset = settings.strength * glm::sin(phase + detune * angle) * (1 - t);
        });
        SubjectFor(node, channel).shakes.push_back({tween, offset});
        return tween;
    }

    SystemOrder Order() const override { return SystemOrder::Shakes; }
    void OnPhase(Phase phase) override {
        if (phase != Phase::Tweens) return;
        for (Subject& subject : subjects) {
            // A stopped shake keeps its last offset, so it must go before the sum is made. With
            // none left, Place puts the node back at rest, and only then may the subject be
            // erased.
            std::erase_if(subject.shakes, [](const Shake& shake) { return !shake.tween.IsRunning(); });
            if (subject.node) Place(subject);
        }
        std::erase_if(subjects, [](const Subject& subject) { return subject.shakes.empty(); });
    }

private:
    struct Shake {
        Tween tween;
        std::shared_ptr<Vec3> offset;
    };
    // With a rest of 2 last shaken to 2.3, a node still at 2.3 keeps 2 as its rest, while one
    // found at 5 now rests at 5.
    template <class T>
    struct Rest {
        T value;
        T shaken = value;  // as the node was last left

        /// Whoever else has set the node since then has given it a new rest.
        T Follow(T current) { return value = current == shaken ? value : current; }
    };
    struct Subject {
        Handle<Node> node;
        Channel channel;
        Rest<Vec3> position;
        Rest<Quat> rotation;
        std::vector<Shake> shakes;
    };

    Subject& SubjectFor(Node& node, Channel channel) {
        for (Subject& subject : subjects) {
            if (subject.node.Get() == &node && subject.channel == channel) return subject;
        }
        // The present pose is taken as the rest only when no shake holds this channel, otherwise a
        // displaced pose would become the rest.
        return subjects.emplace_back(Subject{node, channel, {node.LocalPosition()}, {node.LocalRotation()}});
    }

    static void Place(Subject& subject) {
        Node& node = *subject.node;
        Vec3 offset;
        for (const Shake& shake : subject.shakes) offset += *shake.offset;
        if (subject.channel == Channel::Position) {
            subject.position.shaken = subject.position.Follow(node.LocalPosition()) + offset;
            node.SetLocalPosition(subject.position.shaken);
        } else {
            // Multiplied on the right, the shake turns about the node's own axes.
            subject.rotation.shaken = subject.rotation.Follow(node.LocalRotation()) * Euler(offset);
            node.SetLocalRotation(subject.rotation.shaken);
        }
    }

    std::vector<Subject> subjects;
    Random random;
};

Tween StartShake(Node& node, Channel channel, const ShakeSettings& settings) {
    Service<TweenSystem>();  // made first, so that it runs first and the shakes are added up fresh
    return Service<ShakeSystem>().Start(node, channel, settings);
}

}  // namespace

Tween ShakeLocalPosition(Node& node, const ShakeSettings& settings) {
    return StartShake(node, Channel::Position, settings);
}

Tween ShakeLocalRotation(Node& node, const ShakeSettings& settings) {
    return StartShake(node, Channel::Rotation, settings);
}

Tween ShakeView(Node& camera, float strengthFactor, float duration, float frequency) {
    // No swing in depth, and twice as much roll as pitch or yaw: a factor of 0.5 gives 0.25 metres
    // and up to 1 degree of roll.
    constexpr Vec3 metres{0.5f, 0.5f, 0};
    constexpr Vec3 degrees{1, 1, 2};
    return Sequence::Create(camera)
        .Group(ShakeLocalPosition(camera, {metres * strengthFactor, duration, frequency}))
        .Group(ShakeLocalRotation(camera, {degrees * strengthFactor, duration, frequency}));
}
