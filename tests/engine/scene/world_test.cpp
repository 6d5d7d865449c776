/*
 * Checks the scene's rules of order and lifetime by comparing text. A probe component writes a
 * line such as "a wake" for each callback, then runs a hook with which a test can throw, create or
 * destroy at that very moment. Tests step frames or move the clock by hand and compare the trace;
 * Take empties it, so the next comparison covers only what came after. Errors thrown on the way
 * are read back through TakeErrors.
 */
#include "support/world_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Trace = std::vector<std::string>;

/// Writes each of its callbacks to a trace, and then runs what the test has hung on that callback.
class Probe : public Component {
public:
    Trace* trace = nullptr;
    std::map<std::string, std::function<void()>> on;

    // The line is written before the hook runs, so a hook that throws or destroys its own node
    // still leaves its mark. The trace pointer must be set by then; AddProbe sets it while the
    // component is being added.
    void Note(const std::string& what) {
        trace->push_back(GetNode().name + " " + what);
        if (on.contains(what)) on[what]();
    }

    // The waits are taken by value so that they live in the routine's own frame; a reference to
    // the caller's list would dangle after the first suspension.
    Routine Steps(std::vector<Wait> waits) {
        Note("begun");
        for (Wait& wait : waits) {
            co_await std::move(wait);
            Note("resumed");
        }
    }

    Routine Around(Routine inner) {
        co_await inner;
        Note("returned");
    }

protected:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

/// A base of its own, so that the trace outlasts the world and the probes in it.
struct Traced {
    Trace trace;
};

class SceneTest : protected Traced, public WorldTest {
protected:
    Probe& AddProbe(Node& parent, const std::string& name) {
        return parent.AddChild(name).Add<Probe>([&](Probe& probe) { probe.trace = &trace; });
    }
    Probe& AddProbe(const std::string& name) { return AddProbe(world.SceneRoot(), name); }

    Trace Take() { return std::exchange(trace, {}); }
    long Count(const std::string& line) { return std::ranges::count(trace, line); }
};

TEST_F(SceneTest, ASceneWakesWholeAndInOrderBeforeAnyFirstFrame) {
    LoadScene([&](Node& scene) {
        AddProbe(scene, "a");
        AddProbe(scene, "b").order = -1;
        AddProbe(scene, "off").GetNode().SetActive(false);
        // The scene is still being built here and no callback has run, so the order given to b
        // after it was added still counts.
        EXPECT_THAT(trace, IsEmpty());
        EXPECT_EQ(Time().Now(), 0);
    });
    EXPECT_THAT(Take(), ElementsAre("b wake", "b enable", "a wake", "a enable", "b first", "a first", "b frame",
                                    "a frame", "b late", "a late"));

    Node& off = world.SceneRoot().GetChild("off");
    // Only the first switch-on wakes the component; the later one just enables it. None of these
    // callbacks waits for a frame.
    off.SetActive(true);
    off.SetActive(false);
    off.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("off wake", "off enable", "off disable", "off enable"));
}

TEST_F(SceneTest, LateFramesRunInTheirOwnOrderWhateverTheOrderOfTheOtherCallbacks) {
    // Made in the wrong order, and with frames ordered the other way round: only the late frames follow the chain.
    for (const auto& [name, late] : {std::pair{"camera", 4}, {"rounds", 3}, {"arms", 2}, {"laser", 1}}) {
        Probe& probe = AddProbe(name);
        probe.order = -late;
        probe.lateOrder = late;
    }
    AddProbe("plain");
    RunFrames(1);
    Take();
    RunFrames(1);
    std::erase_if(trace, [](const std::string& line) { return line.ends_with(" fixed"); });
    EXPECT_THAT(Take(), ElementsAre("camera frame", "rounds frame", "arms frame", "laser frame", "plain frame",
                                    "plain late", "laser late", "arms late", "rounds late", "camera late"));
}

TEST_F(SceneTest, FixedStepsFollowScaledTimeAndAStallIsCapped) {
    AddProbe("a");
    // At 50 steps a second, 1.01 s holds 50.5 steps; the odd half keeps the count clear of a
    // boundary.
    RunFor(1.01);
    EXPECT_EQ(Count("a fixed"), 50);

    Take();
    world.time.scale = 0;
    RunFrames(10);
    EXPECT_EQ(Count("a fixed"), 0);
    EXPECT_EQ(Count("a frame"), 10);

    world.time.scale = 1;
    clock.Advance(30);
    RunFrames(1);
    EXPECT_EQ(Time().Delta(), GameTime::longestFrame);
}

TEST_F(SceneTest, HandlesReadAsUnsetFromTheEndOfTheFrameAndStaySoWhenTheSlotIsReused) {
    Probe& parent = AddProbe("parent");
    const Handle<Probe> child = AddProbe(parent.GetNode(), "child");
    const int nodes = world.NodeCount();

    parent.GetNode().Destroy();
    EXPECT_TRUE(child);
    RunFrames(1);
    EXPECT_EQ(world.NodeCount(), nodes - 2);
    // Fresh nodes get the chance to fill the freed slots, where a handle that knew only its slot
    // would read as set again.
    for (int i = 0; i < 8; ++i) AddProbe("new");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note("gone"), std::logic_error);
}

TEST_F(SceneTest, CallbacksMayThrowCreateAndDestroy) {
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    Probe& c = AddProbe("c");
    // In its frame callback, a destroys b before b's turn, then itself, then throws. The error is
    // recorded and the round goes on to c.
    a.on["frame"] = [&] {
        b.GetNode().DestroyNow();
        a.GetNode().DestroyNow();
        throw std::runtime_error("broken");
    };
    b.on["destroy"] = [&] { AddProbe("heir"); };
    c.on["late"] = [&] { c.SetEnabled(false); };

    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_EQ(Count("b frame"), 0);
    EXPECT_EQ(Count("c frame"), 1);
    Take();
    RunFrames(1);
    // The heir was made during the earlier frame and had its wake then; c is switched off, and a
    // and b are gone.
    EXPECT_THAT(Take(), ElementsAre("heir fixed", "heir frame", "heir late"));
}

TEST_F(SceneTest, AHeldLoadWaitsAndKeptNodesSurviveIt) {
    AddProbe("old");
    const Handle<Probe> kept = AddProbe("kept");
    kept->GetNode().KeepAcrossScenes();
    world.scenes.Register("Next", [&](Node& scene) { AddProbe(scene, "new"); });

    const auto load = world.scenes.LoadAsync("Next");
    load->allowActivation = false;
    RunFor(1);
    EXPECT_EQ(load->Progress(), 0.9f);

    Take();
    load->allowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->IsDone() && kept);
    EXPECT_THAT(std::span(trace).first(3), ElementsAre("old disable", "old destroy", "new wake"));

    world.scenes.Load("Nowhere");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(SceneTest, WorldTransformsFollowAParentAtOnce) {
    Node& parent = world.CreateNode("Parent");
    Node& child = parent.AddChild("Child", {0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));

    parent.SetLocalTransform({10, 0, 0}, Euler(0, 90, 0), Vec3{2});
    // The child's (0, 0, 1) is scaled to 2 and turned onto x, then moved by 10, giving 12. Leaving
    // the parent keeps the world pose, so the local values become 12, 90 degrees and scale 2.
    EXPECT_THAT(child.Position(), IsNear(Vec3{12, 0, 0}, 1e-5f));
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3{12, 0, 0}, 1e-5f));
    EXPECT_NEAR(child.Yaw(), 90, 1e-3f);
    EXPECT_EQ(child.LocalScale(), Vec3{2});

    // A zero scale cannot be divided out when a world position is turned into a local one, and NaN
    // and infinity are passed in next. The position has to stay finite, with a single warning for
    // it all.
    parent.SetLocalScale(0);
    child.SetParent(&parent);
    child.SetPosition({NAN, 0, 0});
    child.SetLocalPosition({infinity, 0, 0});
    EXPECT_TRUE(IsFinite(child.Position()));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Parent/Child")));
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClocks) {
    Probe& scaled = AddProbe("scaled");
    Probe& real = AddProbe("real");
    scaled.StartRoutine(scaled.Steps({Seconds(1)}));
    real.StartRoutine(real.Steps({RealSeconds(1)}));
    EXPECT_EQ(Count("scaled begun"), 1);

    // At 60 frames a second the real wait ends on the 60th frame, while half speed makes the
    // scaled one last 120.
    world.time.scale = 0.5f;
    RunFrames(59);
    EXPECT_EQ(Count("real resumed"), 0);
    RunFrames(1);
    EXPECT_EQ(Count("real resumed"), 1);
    RunFrames(59);
    EXPECT_EQ(Count("scaled resumed"), 0);
    RunFrames(1);
    EXPECT_EQ(Count("scaled resumed"), 1);
}

TEST_F(SceneTest, RoutinesNestAndEndWithTheirNodeButNotWithTheirSwitch) {
    Probe& probe = AddProbe("a");
    probe.SetEnabled(false);
    Take();
    // The component is disabled, yet its routine runs. The node going inactive does end a routine,
    // as the second half shows, and switching it on again does not bring the routine back.
    const auto routine = probe.StartRoutine(probe.Around(probe.Steps({EndOfFrame(), NextFrame()})));
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a begun", "a resumed", "a resumed", "a returned"));
    EXPECT_FALSE(routine.IsRunning());

    probe.StartRoutine(probe.Steps({NextFrame()}));
    probe.GetNode().SetActive(false);
    probe.GetNode().SetActive(true);
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a begun"));
}

TEST_F(SceneTest, ARoutineMayStopItselfOrThrowFromANestedOne) {
    Probe& probe = AddProbe("a");
    const auto routine = probe.StartRoutine(probe.Around(probe.Steps({NextFrame(), NextFrame()})));
    probe.on["resumed"] = [&] { routine.Stop(); };
    RunFrames(3);
    EXPECT_EQ(Count("a resumed"), 1);

    probe.on["resumed"] = [] { throw std::runtime_error("broken"); };
    probe.StartRoutine(probe.Around(probe.Steps({NextFrame()})));
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_EQ(Count("a returned"), 0);
}

TEST_F(SceneTest, AStoppedRoutineHaltsEvenAtAWaitThatIsOver) {
    Probe& probe = AddProbe("a");
    const auto over = [] { return true; };
    probe.on["resumed"] = [&] { probe.GetNode().SetActive(false); };
    // Both waits are over at once, so the steps run inside StartRoutine with no frame between. The
    // first note switches the node off, which must halt the routine before the second.
    probe.StartRoutine(probe.Steps({Until(over), Until(over)}));
    EXPECT_EQ(Count("a resumed"), 1);
}

TEST_F(SceneTest, AChildGivenToADestroyedNodeGoesWithIt) {
    Node& parent = world.CreateNode("Parent");
    parent.DestroyNow();
    // The destroyed parent can still be given a child here; the child is gone once the frame has
    // ended.
    const Handle<Node> child = parent.AddChild("Child");
    RunFrames(1);
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, EventsTolerateChangesWhileRaisedAndForgetDeadOwners) {
    Event<int> event;
    Node& first = world.CreateNode("First");
    Node& second = world.CreateNode("Second");
    event.Subscribe(first, [&](int) {
        event.Unsubscribe(second);
        event.Subscribe([&](int value) { trace.push_back("added " + std::to_string(value)); });
        first.DestroyNow();
        throw std::runtime_error("broken");
    });
    event.Subscribe(second, [&](int) { trace.push_back("removed"); });
    event.Subscribe([&](int value) { trace.push_back("last " + std::to_string(value)); });

    // In the first round, second is dropped before its turn and the added handler waits for the
    // next. By the second round first is dead, so its handler neither runs nor throws again.
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(Take(), ElementsAre("last 1", "last 2", "added 2"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

/// Notes its turn at the end of each frame, and may make another system there.
template <SystemOrder order, char name>
struct Turn final : System {
    SystemOrder Order() const override { return order; }
    void OnPhase(Phase phase) override {
        if (phase != Phase::EndFrame) return;
        if (trace) trace->push_back(std::string(1, name));
        if (makes) makes();
    }
    // Static, because the service makes the system itself and the test has no object to set up
    // beforehand. Each pair of order and name is a type with its own copies.
    static inline Trace* trace = nullptr;
    static inline std::function<void()> makes;
};

TEST_F(SceneTest, SystemsTakeTheirTurnsInTheirOrderWhicheverWasMadeFirst) {
    using Shakes = Turn<SystemOrder::Shakes, 'S'>;
    using Tweens = Turn<SystemOrder::Tweens, 'T'>;
    using Physics = Turn<SystemOrder::Physics, 'P'>;
    using Input = Turn<SystemOrder::Input, 'I'>;
    Shakes::trace = Tweens::trace = Physics::trace = Input::trace = &trace;
    // Physics comes into being during the round, after the tweens and before the shakes: it goes in this round.
    // The input comes into being after its place has gone by, so its first turn is in the next round.
    Tweens::makes = [] { Service<Physics>(); };
    Shakes::makes = [] { Service<Input>(); };
    Service<Shakes>();
    Service<Tweens>();

    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("T", "P", "S"));
    Tweens::makes = Shakes::makes = nullptr;
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("I", "T", "P", "S"));
    // These outlive the test and would otherwise keep pointing at its destroyed trace.
    Shakes::trace = Tweens::trace = Physics::trace = Input::trace = nullptr;
}

}  // namespace
