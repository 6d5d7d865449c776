/*
 * Checks the hero by itself, with no run around it: its action layer, lunge, walking states,
 * sounds, haptics, death, salute and blade. The tests start an action, step frames, moving the
 * anchor with WalkFrame where it matters, and then read the animator, the hero's position or the
 * recorded feedback. Timing matters throughout, since fades and lunges are measured while an
 * action is still under way.
 */
#include "engine/audio/audio.h"
#include "foundation/variables/variable_so.h"
#include "modes/zombie/enemy/zombie_dropped_weapon.h"
#include "modes/zombie/zombie_hero_rig.h"

namespace ZombieHeroTesting {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

float ActionLayerWeight(Animator& animator) {
    return animator.LayerWeight(animator.LayerIndex(ZombieHero::actionLayerName));
}

TEST_F(HeroTest, AKnifeActionFadesInOverAFifthOfItsTimeAndOtherActionsOverTheBlendTime) {
    // A fifth of 0.5 s is 0.1 s, which the sixth frame completes.
    hero->PlayAction("Left", 0.5f);
    RunFrames(5);
    EXPECT_LT(ActionLayerWeight(*animator), 0.99f);
    RunFrames(1);
    EXPECT_NEAR(ActionLayerWeight(*animator), 1, 1e-3f) << "in over 0.1 s";
    EXPECT_FALSE(hero->freeAim);
    RunFor(0.5);
    EXPECT_EQ(ActionLayerWeight(*animator), 0) << "and out over its last 0.1 s";

    hero->EndAction();
    hero->PlayAction("Shoot", 0.5f);
    EXPECT_TRUE(hero->freeAim);
    // As many frames as filled the knife's fade, but they cover only about 0.56 of 0.18 s.
    RunFrames(6);
    EXPECT_LT(ActionLayerWeight(*animator), 0.9f) << "in over 0.18 s";
    // The rate is the clip's length over the time asked for, so the whole clip fits into 0.5 s.
    EXPECT_NEAR(animator->GetFloat("Rate"), HeroClips::shootSeconds / 0.5f, 1e-5f);
}

TEST_F(HeroTest, TheLungeGoesAtMostItsLengthStopsShortOfTheHeadAndEndsBackOnTheAnchor) {
    ZombieEnemy& zombie = AddZombie({});
    // Taken down to the ground, so that the distances below are not lengthened by the head's
    // height.
    const Vec3 headPoint = Flattened(zombie.HeadPoint());
    struct Case {
        float distance;  // from the anchor to the head
        float lunge;
    };
    // From 5 m the lunge is capped at 2.5 m. From 2 m it stops 0.65 m short of the head, after
    // 1.35 m. From 0.5 m that would give -0.15 m, so the hero stays put instead of stepping back.
    for (const Case& c : {Case{5, 2.5f}, Case{2, 2 - 0.65f}, Case{0.5f, 0}}) {
        hero->EndAction();
        anchor->SetPosition(headPoint - axis::forward * c.distance);
        // Lets the hero catch up with the moved anchor, or the jump would be measured as part of
        // the lunge.
        WalkFrame({});
        hero->StepIntoStrike(zombie, 0.42f);
        hero->PlayAction("Left", 0.6f);
        float furthest = 0;
        while (hero->ActionProgress() < 1) {
            WalkFrame({});
            furthest = std::max(furthest, Distance(hero->GetNode().Position(), anchor->Position()));
        }
        EXPECT_NEAR(furthest, c.lunge, 0.01f) << c.distance;
        // The peak may fall between two frames, so it can be missed by a centimetre, but going
        // beyond it is hardly allowed at all.
        EXPECT_LE(furthest, c.lunge + 1e-4f);
        EXPECT_THAT(hero->GetNode().Position(), IsNear(anchor->Position(), 1e-4f)) << c.distance;
    }
}

TEST_F(HeroTest, TheAvatarRunsAboveThreePointOneWalksDownToFourCentimetresAndAimsBelow) {
    struct Case {
        float speed;  // metres a second
        std::string_view state;
    };
    for (const Case& c : {Case{0.02f, "Aim"}, Case{0.5f, "Walk"}, Case{3.0f, "Walk"}, Case{3.3f, "Run"}, Case{5, "Run"},
                          Case{0, "Aim"}}) {
        // The hero is given motion, not a speed, so metres a second become metres a frame. Several
        // equal frames let the speed and the state settle after the case before.
        for (int i = 0; i < 5; ++i) WalkFrame(axis::forward * (c.speed * static_cast<float>(frameSeconds)));
        EXPECT_NEAR(hero->Speed(), c.speed, 1e-3f);
        EXPECT_EQ(animator->CurrentState(), c.state) << c.speed;
    }
}

TEST_F(HeroTest, TwoKnifeImpactsInARowNeverSoundTheSame) {
    const std::vector<std::int16_t> samples(800);
    const AudioClip thud("thud", 8000, samples), crack("crack", 8000, samples), squelch("squelch", 8000, samples);
    hero->knifeImpactClips = {&thud, &crack, &squelch};
    // Recording must be on before the first impact. Take() hands over what was heard since the
    // last call and empties the list, so each name is collected once.
    Service<Audio>().played.Start();
    std::vector<std::string> heard;
    for (int i = 0; i < 40; ++i) {
        hero->PlayKnifeImpact();
        RunFrames(1);
        for (std::string& name : Service<Audio>().played.Take()) heard.push_back(std::move(name));
    }
    ASSERT_EQ(heard.size(), 40u);
    for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_NE(heard[i], heard[i - 1]) << i;
    // With no repeats each draw is between two clips, so 40 draws leave practically no chance that
    // one of them never comes up.
    for (const char* name : {"thud", "crack", "squelch"}) EXPECT_THAT(heard, testing::Contains(name));

    // With a single clip there is no other to turn to, and the rule against repeats gives way
    // rather than silence the impact.
    hero->knifeImpactClips = {&thud};
    hero->PlayKnifeImpact();
    hero->PlayKnifeImpact();
    RunFrames(1);
    EXPECT_THAT(Service<Audio>().played.Take(), ElementsAre("thud", "thud")) << "one clip may repeat";
}

TEST_F(HeroTest, AReloadThatJumpsPastSeveralCuesPlaysThemAllInOrderAndEachOnce) {
    const auto cue = [](float progress, std::string name) {
        return ZombieHero::ReloadCue{.progress = progress, .haptic = {std::move(name), {{}}}};
    };
    // The cue at 0 is due as soon as the reload starts. The jump to 0.9 then passes 0.2, 0.45 and
    // 0.8 in one update.
    hero->reloadCues = {cue(0, "grip"), cue(0.2f, "out"), cue(0.45f, "in"), cue(0.8f, "slide")};
    BoolSO vibrate{"Vibrate", true};
    Service<Haptics>().played.Start();

    hero->StartReloadFeedback(&vibrate);
    EXPECT_THAT(Service<Haptics>().played.Take(), ElementsAre("grip"));
    hero->UpdateReloadFeedback(0.9f, &vibrate);
    EXPECT_THAT(Service<Haptics>().played.Take(), ElementsAre("out", "in", "slide"));
    hero->UpdateReloadFeedback(1, &vibrate);
    EXPECT_THAT(Service<Haptics>().played.Take(), IsEmpty());

    BoolSO still{"Vibrate", false};
    // Started again so that the cues are due once more. Without this the list would be empty
    // because they had all been played.
    hero->StartReloadFeedback(&still);
    hero->UpdateReloadFeedback(1, &still);
    EXPECT_THAT(Service<Haptics>().played.Take(), IsEmpty()) << "the flag is off";
}

TEST_F(HeroTest, AfterDeathTheActionLayerFadesOutAndTheBodyFalls) {
    // Three seconds long, so at death the action is nowhere near its own fade-out and only Die()
    // can bring the layer down.
    hero->PlayAction("Shoot", 3);
    RunFor(0.3);
    ASSERT_NEAR(ActionLayerWeight(*animator), 1, 1e-3f);
    hero->Die();
    EXPECT_TRUE(hero->IsDead());
    EXPECT_FALSE(hero->freeAim);
    EXPECT_EQ(animator->CurrentState(), "Die");
    EXPECT_NEAR(animator->GetFloat("Rate"), hero->deathPlaybackSpeed, 1e-6f);
    RunFor(hero->blendTime + 0.05);
    EXPECT_EQ(ActionLayerWeight(*animator), 0);

    const Vec3 before = hero->GetNode().Position();
    // Moves the anchor a whole metre in one frame, which a living hero would follow.
    WalkFrame(axis::forward);
    EXPECT_EQ(hero->GetNode().Position(), before) << "the dead no longer follow the anchor";
}

TEST_F(HeroTest, AtDeathThePistolFliesOffAtItsWorldVelocityWhicheverWayTheAvatarFaces) {
    // Turned half round, the avatar would send the pistol the opposite way along the ground if the
    // velocity were taken in its own space.
    hero->facingYaw = 180;
    hero->GetNode().SetRotation(Euler(0, 180, 0));
    hero->Die();
    ASSERT_NE(hero->pistol->Parent(), nullptr);
    const Handle<ZombieDroppedWeapon> dropped = hero->pistol->Parent()->Find<ZombieDroppedWeapon>();
    ASSERT_TRUE(dropped) << "the pistol leaves the hand";
    EXPECT_EQ(dropped->body->Velocity(), hero->deathWeaponVelocity);
    EXPECT_EQ(dropped->lifetime, 8);
}

TEST_F(HeroTest, TheSaluteHidesThePistolAndItsArmFadesOutAfterIt) {
    hero->SetBriefingPose(true);
    EXPECT_FALSE(hero->pistol->IsActiveSelf());
    EXPECT_FALSE(hero->CanAimWeapon());
    RunFor(1);
    EXPECT_EQ(hero->SaluteWeight(), 1);
    hero->SetBriefingPose(false);
    // The pistol and the aim come back at once, while the arm is still on its way down.
    EXPECT_TRUE(hero->pistol->IsActiveSelf());
    EXPECT_TRUE(hero->CanAimWeapon());
    RunFor(hero->saluteBlendSeconds / 2);
    // The weight falls evenly, so half the blend time leaves half of it. The tolerance allows for
    // time passing in whole frames.
    EXPECT_NEAR(hero->SaluteWeight(), 0.5f, 0.03f);
    RunFor(hero->saluteBlendSeconds / 2 + 0.02);
    EXPECT_EQ(hero->SaluteWeight(), 0);
}

TEST_F(HeroTest, TheBladeTouchesWhatItsTipReachesOrWhatItsLastSeventeenCentimetresPassThrough) {
    const Vec3 tip = hero->bladeTip->Position();
    // Points from the tip back along the blade, so adding it goes towards the handle and
    // subtracting it goes ahead of the tip.
    const Vec3 up = hero->dagger->Up();
    const Vec3 across = Normalized(Cross(up, axis::forward));
    constexpr float radius = 0.05f;
    struct Case {
        std::string what;
        Vec3 center;
        bool touches;
    };
    // Beside the tip, a gap of 1 cm to the sphere's surface still touches and one of 2 cm does
    // not. The sphere 0.3 m up the blade reaches down to 0.25 m, clear of the tested 0.17 m.
    for (const Case& c :
         {Case{"at the tip", tip + across * (radius + 0.01f), true},
          Case{"a little beyond the tip", tip + across * (radius + 0.02f), false},
          Case{"through the blade", tip + up * 0.08f + across * 0.03f, true},
          Case{"above the tested length", tip + up * 0.3f, false}, Case{"ahead of the tip", tip - up * 0.1f, false}}) {
        Node& head = world.CreateNode("Head", c.center);
        EXPECT_EQ(hero->BladeTouches(AddSphereCollider(head, radius)), c.touches) << c.what;
        // Removed at once, so the next case does not find the old head still standing in the
        // world.
        head.DestroyNow();
    }
}

}  // namespace
}  // namespace ZombieHeroTesting
