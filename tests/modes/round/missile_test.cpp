#include "modes/shared/missile.h"

#include "content/data/game_data.h"
#include "content/fortress/arena/projectiles.h"
#include "content/layers.h"
#include "content/screens/missile_button.h"
#include "content/screens/play_hud.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "modes/round/stand_ins.h"
#include "modes/round/ui_missile.h"
#include "modes/shared/tank_enemy.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerEvent::Kind;

constexpr Color red{1, 0, 0};
constexpr Vec2 field{540, 960};  // shows the origin
constexpr Vec2 sky{540, 1900};

// Stays alive and accepts every hit, so the hit count depends on the blast's reach alone.
struct StandInTankEnemy final : Component, ITankEnemy {
    int hits = 0;

    bool IsAlive() const override { return true; }
    Vec3 AimPoint() const override { return GetNode().Position(); }
    bool Hit(TankProjectileKind, float, std::optional<Vec3>, std::optional<Vec3>, std::optional<Vec3>) override {
        ++hits;
        return true;
    }
};

class MissileTest : public WorldTest {
protected:
    MissileTest() {
        RegisterProjectileTemplates(Data().prefabs);
        Data().prefabs.Initialize();
        LoadScene([&](Node& scene) {
            scene.AddChild("Camera", {0, 10, -30}, LookRotation({0, -10, 30})).Add<Camera>();
            // The box is 2 high around y = -1, so its top lies at height 0, where the strikes are
            // aimed unless a zombie run is bound.
            AddBoxCollider(scene.AddChild("Ground"), {200, 2, 200}, {0, -1, 0}).GetNode().layer = layers::ground;
            fortress = AddStandIn<StandInFortress>(calls);
            const PlayHud hud = AddFortressHud(scene);
            button = AddMissileButton(scene, hud.controls, hud.handedness, icons::Magazine());
            button->magazine = fortress;
            scene.GetChild("Briefing").SetActive(false);
        });
        home = button->magT->ScreenRect().Center();
        Service<Audio>().played.Start();
    }

    // Leaves finger 0 down; the caller has to lift it or end the drag in some other way.
    void DragTo(Vec2 position) {
        Touch(Down, home);
        Touch(Move, position);
    }

    /// What the modes hear of one strike, up to its impact.
    ModeCalls StrikeTheField() {
        // Emptying the list with the exchange lets a test strike several times and judge each
        // strike alone. The missile itself outlives the 1.5 seconds.
        DragTo(field);
        Touch(Up, field);
        RunFor(1.5);
        return std::exchange(calls, {});
    }

    StandInTankEnemy& EnemyAt(float x) { return world.CreateNode("Enemy", {x, 0, 0}).Add<StandInTankEnemy>(); }
    bool MarkerShows() const { return button->targetGO->IsActive(); }
    bool ButtonShows() const { return button->graphicsGroup->alpha == 1; }
    // Taking the sounds also clears them, so each call answers for the time since the last one.
    static bool HeardRefusal() { return std::ranges::count(Service<Audio>().played.Take(), "error") > 0; }

    ModeCalls calls;
    Handle<StandInFortress> fortress;
    Handle<UIMissile> button;
    Vec2 home;
};

// Three magazines buy a radius of 8, which is why the enemies stand at 7.9 and 8.1. The price is
// worked out again after paying and falls from x3 to x1.
TEST_F(MissileTest, CostsHalfTheSpareMagazinesAndWidensWithWhatWasPaid) {
    const auto& inside = EnemyAt(7.9f);
    const auto& outside = EnemyAt(8.1f);
    EXPECT_EQ(button->magazineNeededText->text, "x3");

    EXPECT_THAT(StrikeTheField(), ElementsAre("fortress pays 3", "streak broken"));
    EXPECT_EQ(inside.hits, 1);
    EXPECT_EQ(outside.hits, 0);
    EXPECT_FLOAT_EQ(world.FindAll<Missile>().at(0)->explodeFXT->LocalScale().x, 1.3f);
    EXPECT_EQ(button->magazineNeededText->text, "x1");
    EXPECT_TRUE(ButtonShows());
    EXPECT_FALSE(MarkerShows());

    RunFor(5);
    EXPECT_THAT(world.FindAll<Missile>(), IsEmpty());
}

TEST_F(MissileTest, TheMarkerShowsTheReachOfTheNextStrikeWhileTheLastOneStillLingers) {
    const Node& preview = button->targetT->GetChild("Blast Area");
    // The first strike pays 3 and reaches 8; with those gone the second pays 1 and reaches 6. No
    // waiting comes between them, so the second drag has to take over a marker that the first
    // strike still holds.
    for (const float radius : {8.0f, 6.0f}) {
        DragTo(field);
        Touch(Up, field);
        EXPECT_TRUE(MarkerShows());
        EXPECT_EQ(preview.LocalScale().x, radius);
    }
}

// Each binding is added on top of the earlier ones, which shows the precedence: zombie run,
// football, tank, then plain magazines.
TEST_F(MissileTest, TheFirstBindingThatIsSetPaysAndHearsTheImpact) {
    button->tankWeapons = AddStandIn<StandInTank>(calls);
    EXPECT_THAT(StrikeTheField(), ElementsAre("tank pays 4"));

    // A football strike does not widen with magazines, so an enemy at 5.1 is already out of reach.
    const auto& beyondThePlainBlast = EnemyAt(5.1f);
    button->football = AddStandIn<StandInFootball>(calls);
    EXPECT_THAT(StrikeTheField(), ElementsAre("football pays", "streak broken", "football impact"));
    EXPECT_EQ(button->magazineNeededText->text, "500");
    EXPECT_EQ(beyondThePlainBlast.hits, 0);

    auto& run = AddStandIn<StandInZombieRun>(calls);
    run.GetNode().SetPosition({0, 3, 0});
    button->zombie = run;
    EXPECT_THAT(StrikeTheField(), ElementsAre("zombie pays 5", "streak broken", "zombie impact at height 3"));
}

TEST_F(MissileTest, AZombieRunIsAimedOnTheLevelOfItsTrackAndNeverAboveTheHorizon) {
    auto& run = AddStandIn<StandInZombieRun>(calls);
    run.GetNode().SetPosition({0, 3, 0});
    button->zombie = run;
    // Guards the premise: a ray that rises from a camera at height 10 can never come down to the
    // track at height 3.
    ASSERT_GT(Camera::Main()->ScreenPointToRay(sky).direction.y, 0);

    DragTo(sky);
    EXPECT_FALSE(MarkerShows());
    Touch(Up, sky);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(HeardRefusal());
    EXPECT_TRUE(ButtonShows());

    DragTo(field);
    EXPECT_TRUE(MarkerShows());
    EXPECT_FLOAT_EQ(button->targetT->Position().y, 3);  // above the ground that the other modes aim on
}

TEST_F(MissileTest, RefusesAloudWhatCannotBePaid) {
    // The mode is asked and declines, so the request is on the list but no streak is broken.
    fortress->refusesPayment = true;
    EXPECT_THAT(StrikeTheField(), ElementsAre("fortress pays 3"));
    EXPECT_TRUE(HeardRefusal());
    EXPECT_TRUE(ButtonShows());

    // One magazine leaves no spare, so the button refuses without asking the mode. The price is
    // redrawn on the event, hence the raise after the change.
    fortress->magazines = 1;
    fortress->AmmunitionChanged.Raise();
    EXPECT_EQ(button->magazineNeededText->color, red);
    EXPECT_THAT(StrikeTheField(), IsEmpty());
    EXPECT_TRUE(HeardRefusal());

    button->magazine = nullptr;
    EXPECT_THAT(StrikeTheField(), IsEmpty());
    EXPECT_TRUE(HeardRefusal());
}

TEST_F(MissileTest, KeepsQuietWhileItsModeIsNotBeingPlayed) {
    auto& tank = AddStandIn<StandInTank>(calls);
    button->tankWeapons = tank;
    DragTo(field);
    // The mode stops in the middle of a drag; the marker must go within a frame, and the lift that
    // follows must not pay.
    tank.playing = false;
    RunFrames(1);
    EXPECT_FALSE(MarkerShows());
    Touch(Up, field);
    EXPECT_THAT(StrikeTheField(), IsEmpty());

    auto& run = AddStandIn<StandInZombieRun>(calls);
    run.phase = IZombieRun::Phase::Crossroads;
    button->zombie = run;
    EXPECT_THAT(StrikeTheField(), IsEmpty());
    EXPECT_FALSE(HeardRefusal());
}

TEST_F(MissileTest, ComingBackAimingAtTheSkyAndLosingFocusAllCancelSilently) {
    const std::function<void()> endings[] = {
        [&] {
            // A point 99 to the side of the starting point still counts as back on the button,
            // which shows again before the finger lifts.
            Touch(Move, home + Vec2{99, 0});
            EXPECT_TRUE(ButtonShows());
            Touch(Up, home + Vec2{99, 0});
        },
        [&] {
            Touch(Move, sky);
            Touch(Up, sky);
        },
        [&] { Service<Input>().ReleaseAll(); },
    };
    for (const auto& end : endings) {
        DragTo(field);
        ASSERT_TRUE(MarkerShows());
        ASSERT_FALSE(ButtonShows());
        end();
        RunFrames(1);
        EXPECT_FALSE(MarkerShows());
        EXPECT_TRUE(ButtonShows());
    }
    // Checked after the loop because calls and sounds pile up over all three endings.
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(HeardRefusal());
}

TEST_F(MissileTest, ASecondFingerNeitherAimsNorSpends) {
    DragTo(field);
    Touch(Move, home);  // the button shows again, and can be pressed
    Touch(Down, home, 1);
    Touch(Move, field, 1);
    // The marker belongs to finger 0, which is back on the button, so finger 1 over the field must
    // not bring it up.
    EXPECT_FALSE(MarkerShows());
    Touch(Move, field);
    Touch(Up, field, 1);
    EXPECT_THAT(calls, IsEmpty());
    Touch(Up, field);
    // No time has run since the lift, so payment happens on release and not on impact.
    EXPECT_THAT(calls, ElementsAre("fortress pays 3", "streak broken"));
}

TEST_F(MissileTest, FallsOnGameTimeAndReportsItsImpactOnce) {
    auto& missile = SpawnWith<Missile>([](Missile& made) { made.modelHolder = made.GetNode().AddChild("Model"); });
    std::vector<Vec3> impacts;
    missile.Initialize({3, 0, 4}, 0, [&](Vec3 point) { impacts.push_back(point); });
    // The fall takes between 2.25 and 2.4 seconds of game time. If the frozen second counted, the
    // missile would have landed before the first check.
    RunFor(2.25);
    world.time.scale = 0;
    RunFor(1);
    EXPECT_THAT(impacts, IsEmpty());
    world.time.scale = 1;
    RunFor(0.15);
    EXPECT_THAT(impacts, ElementsAre(Vec3{3, 0, 4}));

    // Launching again without a callback must drop the old one, or a second impact would be
    // recorded.
    missile.Initialize({}, 0);
    RunFor(3);
    EXPECT_EQ(impacts.size(), 1u);
}

}  // namespace
