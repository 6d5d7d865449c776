#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

/// An empty world with no window, sound or disk, whose frames last a sixtieth of a second.
/// An error in the log fails the test, unless the test has claimed it with `TakeErrors`.
class WorldTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 60;

    ~WorldTest() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(frameSeconds);
            world.Step();
        }
    }

    void RunFor(double seconds) { RunFrames(RoundToInt(seconds / frameSeconds)); }

    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30) {
        for (const double end = clock.Seconds() + seconds; !condition() && clock.Seconds() < end;) RunFrames(1);
        return condition();
    }

    /// One thing that a finger does, and the frame that sees it.
    void Touch(PointerEvent::Kind kind, Vec2 position, int finger = 0) {
        Service<Input>().Push({kind, finger, position});
        RunFrames(1);
    }

    Node& Spawn(const Template& build, Vec3 position = {}) { return world.Instantiate("Spawned", build, position); }

    /// A node with one component, which `configure` sets up before it wakes.
    template <class T>
    T& SpawnWith(const std::function<void(T&)>& configure = [](T&) {}) {
        return Spawn([&](Node& node) { configure(node.Add<T>()); }).template Get<T>();
    }

    /// Replaces the scene, and runs the new one's first frame.
    void LoadScene(const Template& build = [](Node&) {}, const std::string& name = "Test") {
        world.scenes.Register(name, build);
        world.scenes.Load(name);
        RunFrames(1);
    }

    template <class... Args>
    static std::shared_ptr<int> CountRaises(Event<Args...>& event) {
        auto count = std::make_shared<int>(0);
        event.Subscribe([count](Args...) { ++*count; });
        return count;
    }

    std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }

    LogCapture log;
    ManualTimeSource clock;
    World world{clock, /*seed=*/1};
};

/// For vectors: `EXPECT_THAT(node.Position(), IsNear(Vec3{0, 1, 0}, 1e-3f))`.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

namespace glm {
template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
    for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}
}  // namespace glm
