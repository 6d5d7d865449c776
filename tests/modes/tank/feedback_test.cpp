/*
 * Checks how the tank's shakes and vibrations give way to one another, using the tank's real
 * feedback component. Effects are started either directly on the component or through damage to
 * the tank's health. The outcome is read from the patterns the haptics service has recorded, from
 * the camera's offset from its rest, or from both. A running effect can refuse a later one, so the
 * frames run between two calls decide what the second one does.
 */
#include "engine/render/camera.h"
#include "foundation/variables/variable_so.h"
#include "modes/tank/control/tank_feedback.h"
#include "modes/tank/tank_test.h"

namespace Tulvarin::TankMode::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The tank with its own feedback in place of the double, shaking a camera that rests at `cameraRest`.
class TankFeedbackTest : public TankTest {
protected:
    static constexpr Vec3 cameraRest{0, 26, -18};

    TankFeedbackTest() {
        camera = TankNode().AddChild("View Camera", cameraRest).Add<Camera>();
        // Set before Initialize below, which takes up the manager's camera; the test that removes
        // the camera calls Initialize again for the same reason.
        manager->aim->viewCamera = camera;
        feedback = TankNode().Add<TankFeedback>([&](TankFeedback& f) { f.isVibrate = &vibrate; });
        manager->feedback = feedback;
        manager->health->die->feedback = feedback;
        feedback->Initialize(*manager);
        Service<Haptics>().played.Start();
    }

    // Taking empties the record, so a bare call serves to drop whatever Play() left in it.
    std::vector<std::string> Felt() { return Service<Haptics>().played.Take(); }
    /// After the frame's shakes have been laid on.
    bool Shaken() {
        RunFrames(1);
        // The camera is a child of the tank, so driving leaves its local position alone and a
        // difference means a shake.
        return camera->GetNode().LocalPosition() != cameraRest;
    }
    TankHealth& Health() const { return *manager->health; }

    BoolSO vibrate{"Vibrate", true};
    Handle<Camera> camera;
    Handle<TankFeedback> feedback;
};

TEST_F(TankFeedbackTest, AHitIsShakenAndFeltAndOnlyAnEffectOfItsLevelOrHigherCutsItBeforeItsTimeIsUp) {
    Play();
    Felt();
    Health().Damage(10, /*hitFeedback=*/true, /*resetStreak=*/false);
    EXPECT_THAT(Felt(), ElementsAre("tank_hit"));
    EXPECT_TRUE(Shaken());

    // The hit's 45 ms are not yet over: a volley and a shot go unfelt.
    feedback->PlaySmallGunFire();
    feedback->PlayCannonFire();
    EXPECT_THAT(Felt(), IsEmpty());

    // Together with the frame run by Shaken() this makes three frames of 1/60 s, or 50 ms, just
    // past the hit's 45.
    RunFrames(2);
    feedback->PlaySmallGunFire();
    EXPECT_THAT(Felt(), ElementsAre("tank_small_gun"));
    // No frame has run since the volley, so the hit is felt by cutting it short.
    Health().Damage(10, true, false);
    EXPECT_THAT(Felt(), ElementsAre("tank_hit"));
    RunFor(0.4);
    EXPECT_FALSE(Shaken());
}

TEST_F(TankFeedbackTest, AnExplosionCutsTheShotsShakeButAShotCannotCutTheExplosions) {
    Play();
    // The shot's 0.16 s would be over by 0.2 s, the explosion's 0.22 s from 0.1 s are not.
    feedback->PlayCannonFire();
    RunFor(0.1);
    feedback->PlayCannonExplosion();
    RunFor(0.1);
    EXPECT_TRUE(Shaken());
    RunFor(0.15);
    EXPECT_FALSE(Shaken());

    // A shot 0.15 s into the explosion would shake until 0.31 s.
    feedback->PlayCannonExplosion();
    RunFor(0.15);
    feedback->PlayCannonFire();
    // Now 0.25 s after the explosion began, its 0.22 s are over, so a camera at rest means the
    // shot's shake was refused.
    RunFor(0.1);
    EXPECT_FALSE(Shaken());
}

TEST_F(TankFeedbackTest, TheDeathIsShakenAndFeltAndAfterItOnlyAnEscapeIsFelt) {
    const HapticPattern escape = TankFeedback::Pulse("escape", 30, 90);
    Play();
    Felt();
    Health().Damage(1000, /*hitFeedback=*/true, /*resetStreak=*/true);
    EXPECT_TRUE(feedback->IsDead());
    EXPECT_THAT(Felt(), ElementsAre("tank_death"));
    EXPECT_TRUE(Shaken());

    RunFor(1);
    feedback->PlayHit();
    feedback->PlayCannonFire();
    feedback->PlayCannonExplosion();
    feedback->PlaySmallGunFire();
    EXPECT_FALSE(Shaken());
    feedback->PlayEscape(escape);
    // An exact list, so it also proves that the four calls above left nothing in the record.
    EXPECT_THAT(Felt(), ElementsAre("escape"));
    RunFor(0.1);
    feedback->PlayPattern(escape, TankFeedback::escapeLevel);
    EXPECT_THAT(Felt(), ElementsAre("escape"));
}

TEST_F(TankFeedbackTest, ADeathWithoutHitFeedbackIsSilentAndTheNextRunFeelsAgain) {
    Play();
    Felt();
    Health().Damage(1000, /*hitFeedback=*/false, /*resetStreak=*/false);
    EXPECT_TRUE(feedback->IsDead());
    EXPECT_THAT(Felt(), IsEmpty());
    EXPECT_FALSE(Shaken());

    // Initialize clears the death, without which the hit below would go unfelt.
    feedback->Initialize(*manager);
    feedback->PlayHit();
    EXPECT_THAT(Felt(), ElementsAre("tank_hit"));
    EXPECT_TRUE(Shaken());
}

TEST_F(TankFeedbackTest, WithTheVibrationFlagOffShakesPlayAndNothingIsTimedAndWithoutACameraVibrationsStillPlay) {
    vibrate.SetValue(false);
    feedback->PlayHit();
    EXPECT_TRUE(Shaken());
    EXPECT_THAT(Felt(), IsEmpty());
    vibrate.SetValue(true);
    // One frame after the hit, well inside its 45 ms: a hit that was not felt does not hold back
    // the volley.
    feedback->PlaySmallGunFire();
    EXPECT_THAT(Felt(), ElementsAre("tank_small_gun"));

    RunFor(0.5);
    manager->aim->viewCamera = {};
    feedback->Initialize(*manager);
    feedback->PlayHit();
    EXPECT_THAT(Felt(), ElementsAre("tank_hit"));
    EXPECT_FALSE(Shaken());
}

TEST_F(TankFeedbackTest, AShakeCutShortOrStoppedWithTheComponentLeavesTheCameraAtRest) {
    feedback->PlayCannonFire();
    RunFrames(3);
    feedback->PlayHit();
    RunFrames(3);
    feedback->SetEnabled(false);
    // Compared exactly and before another frame runs: disabling puts the camera back at once, with
    // no offset left over from the shot's shake that the hit cut.
    EXPECT_EQ(camera->GetNode().LocalPosition(), cameraRest);
    EXPECT_FALSE(Shaken());
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
