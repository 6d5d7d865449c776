/*
 * Checks how the zombie hero aims: the camera rig that turns the phone's heading and the keys into
 * a limited yaw, the recoil and shake on top of it, and the laser that shows and chooses the line
 * of fire. Many tests call Follow directly with a time step of their own, so that the effect of
 * one step can be worked out exactly. A pushed key is followed by a frame before Follow is called.
 * The last two tests build small worlds of their own and call the laser's static functions without
 * a hero.
 */
#include "engine/input/input.h"
#include "modes/zombie/city/zombie_street_obstacle.h"
#include "modes/zombie/run/zombie_route_sign.h"
#include "modes/zombie/zombie_hero_rig.h"

namespace ZombieHeroTesting {
namespace {

/// How far the aim looks up, in degrees.
float Lift(Quat aim) {
    // Rounding can take the y of a unit vector slightly past 1, for which asin gives no number,
    // hence the clamp.
    return std::asin(Clamp((aim * axis::forward).y, -1, 1)) * radToDeg;
}

TEST_F(HeroTest, ThePhonesHeadingIsSignedSubtractedFromTheKeysAndHeldWithinTheLimit) {
    struct Case {
        float heading;
        float yaw;
    };
    // A heading is first brought into half a turn either way and then subtracted: 350 is -10 and
    // gives 10, and 710 is the same a full turn on. 200 is -160 and gives 160, which is held at
    // 90.
    for (const Case& c :
         {Case{350, 10}, Case{10, -10}, Case{-350, -10}, Case{710, 10}, Case{180, -90}, Case{200, 90}, Case{0, 0}}) {
        gyroData.yawDegrees = c.heading;
        // The same heading over several follows must give the same yaw and not add up.
        for (int i = 0; i < 3; ++i) camera->Follow(*hero, 30, true, 1);
        EXPECT_NEAR(camera->Yaw(), c.yaw, 1e-3f) << c.heading;
        // The street runs at 30 degrees here; measuring from it leaves the share that the phone
        // turned.
        EXPECT_NEAR(DeltaAngle(30, YawOf(camera->AimRotation() * axis::forward)), c.yaw, 1e-2f) << c.heading;
        EXPECT_NEAR(hero->facingYaw, 30 + c.yaw, 1e-3f) << "the avatar turns with a free aim";
    }

    gyroData.yawDegrees = 350;
    camera->keyboardRamp = 0;  // the steady speed; the ramp from rest has its own test
    Service<Input>().Push(Key::D, true);
    RunFrames(1);
    camera->Follow(*hero, 0, true, 0.5f);
    // Half a second at a steady 70 degrees a second makes 35.
    EXPECT_NEAR(camera->KeyboardYaw(), 35, 1e-3f);
    camera->Follow(*hero, 0, true, 0);
    // Without input the aim as a whole returns to the street, while the share turned by the keys
    // is kept for later.
    camera->Follow(*hero, 0, false, 1);
    EXPECT_NEAR(camera->Yaw(), 0, 1e-3f) << "without input the aim goes back to the street";
    EXPECT_NEAR(camera->KeyboardYaw(), 35, 1e-3f);
}

TEST_F(HeroTest, AKeyTapTurnsTheAimByAboutADegreeAndAHeldKeyAtTheFullSpeed) {
    gyroData.yawDegrees = 0;
    const float frame = 1.0f / 60;  // seconds
    // Returns how far one press turns the aim, in degrees, negative to the left. The follow after
    // the release is part of the press: it lets the rig see the key up, so that the next press
    // ramps up from rest.
    const auto hold = [&](Key key, float seconds) {
        Service<Input>().Push(key, true);
        RunFrames(1);
        const float before = camera->KeyboardYaw();
        // The small margin keeps rounding from adding a step: 0.05 s gives exactly three frames.
        for (float t = 0; t < seconds - 1e-4f; t += frame) camera->Follow(*hero, 0, true, frame);
        Service<Input>().Push(key, false);
        RunFrames(1);
        camera->Follow(*hero, 0, true, frame);
        return camera->KeyboardYaw() - before;
    };
    // A quick tap moves a head's width at a few metres, not the width of the screen.
    const float tap = hold(Key::D, 0.08f);
    EXPECT_GT(tap, 0.5f);
    EXPECT_LT(tap, 2.5f);
    // While the speed is still growing evenly from rest to 70, the angle after t seconds is 70 * t
    // * t / (2 * ramp).
    EXPECT_NEAR(hold(Key::Left, 0.05f), -70 * 0.05f * 0.05f / (2 * camera->keyboardRamp), 0.3f);
    const float held = hold(Key::A, 1);
    // Over a full second the ramp costs half its own length at full speed, so the turn is that
    // much short of the steady one.
    EXPECT_NEAR(held, -camera->keyboardSpeed * (1 - camera->keyboardRamp / 2), 1.5f);
    // A slow frame turns no further than the same time in quick ones.
    Service<Input>().Push(Key::D, true);
    RunFrames(1);
    const float start = camera->KeyboardYaw();
    camera->Follow(*hero, 0, true, 0.1f);
    EXPECT_NEAR(camera->KeyboardYaw() - start, 70 * 0.1f * 0.1f / (2 * camera->keyboardRamp), 1e-3f);
    Service<Input>().Push(Key::D, false);
    RunFrames(1);
    camera->Follow(*hero, 0, true, frame);
    camera->keyboardRamp = 0;
    EXPECT_NEAR(hold(Key::Right, 0.5f), camera->keyboardSpeed * 0.5f, 1e-2f) << "without a ramp the keys turn steadily";
}

TEST_F(HeroTest, TheAimYawNeverLeavesTheLimitWhateverThePhoneAndTheKeysDo) {
    // A fixed seed gives the same headings in each run, so a failure can be repeated.
    Random chance(7);
    for (int i = 0; i < 400; ++i) {
        // The keys change every 50 follows. Two blocks press a left key, and the third presses
        // Right while the left key from the block before is still down.
        if (i % 50 == 0) {
            Service<Input>().Push(i % 100 == 0 ? Key::Left : Key::A, (i / 50) % 3 != 2);
            Service<Input>().Push(Key::Right, (i / 50) % 3 == 2);
            RunFrames(1);
        }
        gyroData.yawDegrees = chance.Range(-2000.0f, 2000.0f);
        camera->Follow(*hero, 90, true, chance.Range(0.0f, 2.0f));
        ASSERT_LE(std::abs(camera->Yaw()), camera->yawLimit) << i;
        // The keys' own share is held within the limit as well as the sum. Otherwise it could pile
        // up unseen, and the player would have to unwind it before the aim moved back.
        ASSERT_LE(std::abs(camera->KeyboardYaw()), camera->yawLimit) << i;
    }
}

TEST_F(HeroTest, AFrameLongerThanHalfASecondSnapsTheRigOntoThePlayer) {
    // The sight has already slid the rig sideways to bring the beam into the view's middle.
    const auto pivotAt = [&] {
        return anchor->Position() + camera->shoulder + axis::right * camera->ShoulderCorrection();
    };
    camera->Follow(*hero, 0, true, 0.1f);
    EXPECT_THAT(camera->aimPivot->Position(), IsNear(pivotAt(), 1e-4f)) << "the first follow snaps";

    anchor->SetPosition({0, 0, 10});
    camera->Follow(*hero, 0, true, 0.1f);
    // After a jump of 10 m the rig glides and is still over a metre behind.
    EXPECT_GT(Distance(camera->aimPivot->Position(), pivotAt()), 1);
    // Exactly half a second still glides and leaves a remainder; only a step beyond it, like the
    // 0.51 s below, lands on the spot.
    camera->Follow(*hero, 0, true, 0.5f);
    EXPECT_GT(Distance(camera->aimPivot->Position(), pivotAt()), 1e-3f);
    anchor->SetPosition({0, 0, 20});
    camera->Follow(*hero, 0, true, 0.51f);
    EXPECT_THAT(camera->aimPivot->Position(), IsNear(pivotAt(), 1e-4f));
}

TEST_F(HeroTest, ARecoilLiftsTheAimByItsDegreesAndDecaysInAboutAnEighthOfASecond) {
    camera->Follow(*hero, 0, true, 1);
    const float rest = Lift(camera->AimRotation());
    // A positive pitch looks down, so the lift at rest is its negative.
    EXPECT_NEAR(rest, -camera->neutralAimPitch, 1e-3f);
    camera->Recoil(2);
    // A step of zero time applies the recoil before any of it has decayed.
    camera->Follow(*hero, 0, true, 0);
    EXPECT_NEAR(Lift(camera->AimRotation()) - rest, 2, 1e-3f);
    EXPECT_TRUE(camera->IsShaking());

    int frames = 0;
    // The limit on frames ends the loop if the kick should never reach zero.
    while (camera->Kick() > 0 && frames < 100) {
        camera->Follow(*hero, 0, true, static_cast<float>(frameSeconds));
        ++frames;
    }
    // 2 / 17 is 0.118 s, a little over seven frames, so the eighth brings it to zero.
    EXPECT_EQ(frames, 8) << "2 degrees at 17 a second";
    EXPECT_NEAR(Lift(camera->AimRotation()), rest, 1e-3f);
}

TEST_F(HeroTest, AWeakerShakeIsIgnoredWhileOneRunsAndAnEqualOneStartsItAgain) {
    Node& view = *camera->view;
    camera->Shake(0.6f);
    RunFor(0.15);
    camera->Shake(0.3f);
    EXPECT_EQ(camera->ShakeStrength(), 0.6f);
    // Now 0.3 s after the first shake and 0.15 s after the weaker one: had the weaker one
    // restarted it, it would still be running.
    RunFor(0.15);
    EXPECT_FALSE(camera->IsShaking()) << "the first shake ran its 0.26 s";
    EXPECT_EQ(view.LocalPosition(), Vec3{});

    camera->Shake(0.3f);
    EXPECT_EQ(camera->ShakeStrength(), 0.3f) << "nothing runs, so a weak shake starts";
    camera->Shake(0.6f);
    RunFor(0.15);
    camera->Shake(0.6f);
    RunFor(0.15);
    // The first shake would have ended by now, so only a restart at 0.15 s explains that it still
    // runs.
    EXPECT_TRUE(camera->IsShaking()) << "started again";

    RunFor(0.3);
    camera->Shake(1);
    float widest = 0, widestSideways = 0;
    while (camera->IsShaking()) {
        RunFrames(1);
        widest = std::max(widest, std::abs(view.LocalPosition().y));
        widestSideways = std::max(widestSideways, std::abs(view.LocalPosition().x));
        EXPECT_EQ(view.LocalPosition().z, 0);
    }
    EXPECT_GT(widest, camera->shakeDistance * 0.3f);
    EXPECT_LE(widest, camera->shakeDistance + 1e-5f);
    // The view moves less sideways than up and down, by at most 0.65 of the distance, and not at
    // all in depth.
    EXPECT_LE(widestSideways, camera->shakeDistance * 0.65f + 1e-5f);
    EXPECT_EQ(view.LocalPosition(), Vec3{});
}

/// A sign whose hit area, 3 m square, faces the avatar from `distance` ahead.
ZombieRouteSign& AddSign(World& world, float distance) {
    // With its centre at 1.5 m the sign reaches from the ground to 3 m up, so a level beam from
    // the pistol meets it.
    Node& node = world.CreateNode("Sign", {0, 1.5f, distance});
    return node.Add<ZombieRouteSign>([&](ZombieRouteSign& sign) {
        sign.hitArea = AddBoxCollider(node, {3, 3, 0.2f});
        // A trigger does not block bodies, so the laser has to accept signs by what they are and
        // not by being solid.
        sign.hitArea->isTrigger = true;
    });
}

TEST_F(HeroTest, TheBeamAndItsDotShowOnlyWhileThePlayerCanAimThePistol) {
    AddSign(world, 6);
    const Handle<LineRenderer> beam = laser->beam;
    RunFrames(1);
    ASSERT_TRUE(beam->IsEnabled());
    ASSERT_TRUE(dot->IsActiveSelf());
    const Vec3 from = laser->Origin();
    EXPECT_THAT(beam->GetPosition(0), IsNear(from, 1e-4f));
    const float length = Distance(beam->GetPosition(1), from);
    // The sign's box is 0.2 m deep around z = 6, so its near face is at 5.9. The dot sits 7 mm in
    // front of that face.
    EXPECT_NEAR(beam->GetPosition(1).z, 5.9f, 1e-3f) << "it ends on the sign";
    EXPECT_NEAR(dot->Position().z, 5.9f - 0.007f, 1e-4f);
    // The beam fades evenly with its length: one that ends at half the range ends at half the
    // opacity.
    EXPECT_NEAR(beam->endColor.a, laser->opacity * (1 - length / laser->range), 1e-4f);
    EXPECT_EQ(beam->endWidth, laser->width / 4);
    EXPECT_NEAR(Dot(laser->Direction(), axis::forward), 1, 1e-4f) << "level along the aim";

    // The order matters: death comes last, since nothing brings the hero back from it and the loop
    // stops there.
    const std::vector<std::pair<std::string, std::function<void()>>> hiding{
        {"reloading", [&] { hero->PlayAction("Reload", 2); }},
        {"knifing", [&] { hero->PlayAction("Right", 0.6f); }},
        {"knife drawn",
         [&] {
             // Checked 0.2 s into this action, while the others must hide the beam by the next
             // frame.
             hero->PlayAction("Left", 0.6f);
             RunFor(0.2);
         }},
        {"saluting", [&] { hero->SetBriefingPose(true); }},
        {"dead", [&] { hero->Die(); }},
    };
    for (const auto& [name, hide] : hiding) {
        hide();
        RunFrames(1);
        EXPECT_FALSE(beam->IsEnabled()) << name;
        EXPECT_FALSE(dot->IsActiveSelf()) << name;
        if (hero->IsDead()) break;
        // Ends the pose and the action alike, so that each case starts from a hero who can aim,
        // whichever of the two hid the beam.
        hero->SetBriefingPose(false);
        hero->EndAction();
        RunFrames(1);
        EXPECT_TRUE(beam->IsEnabled()) << "after " << name;
    }
}

TEST_F(HeroTest, TheSightSlidesTheRigUntilTheBeamLeavesFromTheViewsMiddleAndTheFollowKeepsIt) {
    // How far the emitter lies to the right of the rig's pivot, negative to the left.
    const auto offCentre = [&] {
        return Dot(camera->aimPivot->Right(), laser->Origin() - camera->aimPivot->Position());
    };
    // Follows and frames take turns, so that the sight and the rig can each answer the other's
    // last move.
    for (int i = 0; i < 30; ++i) {
        camera->Follow(*hero, 0, true, static_cast<float>(frameSeconds));
        RunFrames(1);
    }
    EXPECT_LT(std::abs(offCentre()), 1e-3f);
    // Without this check, the one above would also pass if the emitter had been in the middle from
    // the start.
    EXPECT_GT(std::abs(camera->ShoulderCorrection()), 0.01f) << "the emitter is not where the rig's shoulder is";
}

TEST(ZombieAim, TheLineOfFirePitchesOntoTheNearestHeadOrSignThatItCrosses) {
    struct Case {
        std::string what;
        std::vector<Vec3> zombies;  // where they stand; heads 1.7 m up
        std::vector<float> signs;   // how far ahead, centres 1.5 m up
        std::optional<Vec3> aimedAt;
    };
    constexpr Vec3 from{0, 1.2f, 0};
    // Only the sideways distance decides whether a head is crossed: the line leaves at 1.2 m and
    // heads are at 1.7 m, yet 0.1 m to the side counts and 0.3 m does not. The reach is 35 m, so a
    // head at 36 is left alone.
    const std::vector<Case> cases{
        {"nothing", {}, {}, {}},
        {"a head", {{0.1f, 0, 8}}, {}, Vec3{0.1f, 1.7f, 8}},
        {"the nearer head", {{0, 0, 12}, {-0.05f, 0, 7}}, {}, Vec3{-0.05f, 1.7f, 7}},
        {"a head beside the line", {{0.3f, 0, 8}}, {}, {}},
        {"a head behind", {{0, 0, -3}}, {}, {}},
        {"a head out of reach", {{0, 0, 36}}, {}, {}},
        {"a head before a sign", {{0, 0, 9}}, {10}, Vec3{0, 1.7f, 9}},
        {"a sign before a head", {{0, 0, 12}}, {6}, Vec3{0, 1.5f, 6}},
    };
    // Each case has a world of its own, so no collider is left over from the one before.
    for (const Case& c : cases) {
        ManualTimeSource clock;
        World world{clock};
        std::vector<Handle<ZombieEnemy>> zombies;
        for (const Vec3& at : c.zombies) {
            Node& node = world.CreateNode("Zombie", at);
            Node& head = node.AddChild("Head", {0, 1.7f, 0});
            zombies.emplace_back(
                node.Add<ZombieEnemy>([&](ZombieEnemy& z) { z.headCollider = AddCapsuleCollider(head, 0.12f, 0.3f); }));
        }
        std::vector<Handle<ZombieRouteSign>> signs;
        for (const float distance : c.signs) signs.emplace_back(AddSign(world, distance));
        // The aim tilts but does not turn: for the head at 0.1, 1.7, 8 it runs along 0, 0.5, 8,
        // without the 0.1 to the side.
        const Vec3 aim = ZombieLaser::AimAcross(from, axis::forward, 35, zombies, signs);
        // Level along the aim to the target's distance, and up or down to its centre.
        const Vec3 expected = c.aimedAt ? Normalized(Vec3{0, c.aimedAt->y - from.y, c.aimedAt->z}) : axis::forward;
        EXPECT_THAT(aim, IsNear(expected, 1e-4f)) << c.what;
    }
}

TEST(ZombieAim, TheHitRayCountsSolidsAndTheTriggersOfZombiesAndSignsAndPassesCarsWhenAsked) {
    ManualTimeSource clock;
    World world{clock};
    // Puts a thin box on the z axis, so the targets stand one behind another and the ray's choice
    // depends only on what it lets through.
    const auto add = [&](std::string name, float z, bool trigger, int layer = 0) -> Node& {
        Node& node = world.CreateNode(std::move(name), {0, 0, z});
        node.layer = layer;
        AddBoxCollider(node, {1, 1, 0.2f}).isTrigger = trigger;
        return node;
    };
    // This trigger belongs to neither a zombie nor a sign, so the ray must go on past it.
    add("Puddle Trigger", 2, true);
    add("Glass Nobody Hits", 3, false, 9);
    Node& car = add("Car", 5, false);
    car.Add<ZombieStreetObstacle>();
    add("Zombie Arm", 8, true).Add<ZombieEnemy>();
    add("Wall", 12, false);

    // Gives the name of the node that was hit, or an empty string when the ray meets nothing.
    const auto nearest = [](bool ignoreCars) -> std::string {
        RaycastHit hit;
        return ZombieLaser::Cast({0, 0, 0}, axis::forward, 50, hit, ignoreCars) ? hit.collider->GetNode().name : "";
    };
    // The layers are shared by the whole program, so the old value is kept and put back. The
    // checks between do not leave the test when they fail, so the restoring line is still reached.
    const LayerMask all = ZombieLaser::rayLayers;
    ZombieLaser::rayLayers = ~LayerMask::Of(9);
    EXPECT_EQ(nearest(false), "Car") << "a zombie's bullet";
    // With cars passed over, the ray goes through the one at 5 m and stops at the arm at 8 m, a
    // trigger that counts because it belongs to a zombie.
    EXPECT_EQ(nearest(true), "Zombie Arm") << "a tap";
    ZombieLaser::rayLayers = all;
    EXPECT_EQ(nearest(true), "Glass Nobody Hits") << "with every layer seen";

    RaycastHit hit;
    // All the boxes stand ahead, so a ray the other way finds nothing.
    EXPECT_FALSE(ZombieLaser::Cast({0, 0, 0}, -axis::forward, 50, hit, true));
    EXPECT_FALSE(ZombieLaser::Cast({0, 0, 0}, axis::forward, 1.5f, hit, true)) << "the puddle lets it through";
}

}  // namespace
}  // namespace ZombieHeroTesting
