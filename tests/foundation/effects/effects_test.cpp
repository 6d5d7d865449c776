/*
 * Spawns visual effects with chosen settings, steps the world for a set time and compares the
 * resulting transform, colour or particles with values worked out from those settings. The lambda
 * given to a spawn fills in the fields the effect works with, such as its renderer, colliders or
 * source mesh. Frames last a sixtieth of a second, and the tolerances leave room for about a frame
 * of movement where a value is caught in motion.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/effects/body_effects.h"
#include "foundation/effects/fade_out_material.h"
#include "foundation/effects/hue_changer.h"
#include "foundation/effects/material_effects.h"
#include "foundation/effects/placers.h"
#include "foundation/effects/rotators.h"
#include "foundation/effects/scatter_and_return.h"
#include "foundation/effects/smooth_lead_anchor.h"
#include "foundation/prefabs/prefabs_so.h"
#include "foundation/prefabs/self_release.h"
#include "support/world_test.h"

namespace {

using SceneEffectTest = WorldTest;

TEST_F(SceneEffectTest, AFadeKeepsTheColourAndDeactivatesOnlyIfSomethingFaded) {
    auto& fade = SpawnWith<FadeOutMaterial>();
    fade.fadeSetting.timing = {.duration = 1, .ease = Ease::Linear, .startDelay = 0.5f};
    // With no renderers listed there is nothing to fade, so the node must still be active after 2
    // seconds, well past the 0.5 + 1 seconds a fade takes.
    fade.SetFadeMaterials(true);
    RunFor(2);
    EXPECT_TRUE(fade.GetNode().IsActive());

    MeshRenderer& renderer = AddMesh(fade.GetNode(), Mesh::Quad(), {.color = {1, 0.5f, 0}});
    fade.meshRenderers = {nullptr, renderer};
    fade.SetFadeMaterials(true);
    // Half a second of delay and half of the one-second linear fade give an alpha of 0.5. The null
    // entry in the list must be passed over. Another 0.6 seconds reach 1.6, just past the end at
    // 1.5.
    RunFor(1);
    EXPECT_NEAR(renderer.GetMaterial().color.a, 0.5f, 0.02f);
    EXPECT_EQ(renderer.GetMaterial().color.g, 0.5f);
    RunFor(0.6);
    EXPECT_FALSE(fade.GetNode().IsActive());
}

TEST_F(SceneEffectTest, APooledSpriteFadesForASecondEachTimeItIsUsed) {
    PrefabsSO prefabs;
    const auto build = [&](Node& node) {
        auto& release = node.Add<PrefabDie>();
        release.objectToDisable = node;
        release.prefab = &prefabs;
        release.prefabName = "Mark";
        release.dieTime = 0.1f;
        release.spriteRenderer = node.Add<SpriteRenderer>();
    };
    GamePrefab& mark = prefabs.Add("Mark", build, Pooling::On);
    for (int use = 0; use < 2; ++use) {
        Node& node = mark.Create({});
        // After 0.75 of the one-second fade an alpha of 0.25 is left. The second pass expects the
        // same, so a reused sprite has to start opaque again, and the dieTime of 0.1 neither
        // shortens nor delays the fade.
        RunFor(0.75);
        EXPECT_NEAR(node.Get<SpriteRenderer>().color.a, 0.25f, 0.03f);
        RunFor(0.3);
        EXPECT_FALSE(node.IsActive());
    }
}

TEST_F(SceneEffectTest, ASingleTurnEndsWhereItBeganHoweverOftenItIsAskedFor) {
    auto& rotator = SpawnWith<AxisRotator>([](AxisRotator& made) { made.speedMin = made.speedMax = 180; });
    rotator.RotateOnce();
    RunFor(0.5);
    EXPECT_NEAR(rotator.GetNode().Yaw(), 90, 4);
    // Asking again in mid-turn must not restart or lengthen it. At 180 degrees a second the turn
    // takes 2 seconds and is over at 0.5 + 1.6 = 2.1. A restart would have covered just 1.6 * 180
    // = 288 degrees by then.
    rotator.RotateOnce();
    RunFor(1.6);
    EXPECT_NEAR(rotator.GetNode().Yaw(), 0, 1e-3f);
}

TEST_F(SceneEffectTest, AWeightedSpinKeepsToItsAxisAndPausesForASingleTurn) {
    auto& spin = SpawnWith<WeightedRandomAxisRotation>([](WeightedRandomAxisRotation& made) {
        made.minSpeed = made.maxSpeed = 90;
        // All weights are zero, and the spin is still expected to turn about the vertical axis.
        made.weightX = made.weightY = made.weightZ = 0;
    });
    RunFor(0.5);
    spin.StartSingle360();
    // A full turn at 90 degrees a second takes these 4 seconds and ends at the 45 degrees where it
    // began. The ordinary spin then goes on from there to 45 + 90 = 135.
    RunFor(4);
    EXPECT_NEAR(spin.GetNode().Yaw(), 45, 2);
    RunFor(1);
    EXPECT_NEAR(spin.GetNode().Yaw(), 135, 4);
}

TEST_F(SceneEffectTest, ANarrowScreenTakesTheFirstPositionButTheSecondScale) {
    world.screenSize = {1080, 2400};
    auto& lerper = SpawnWith<AspectRatioLerper>([](AspectRatioLerper& made) {
        made.positionMin = {1, 0, 0};
        made.scaleMax = Vec3{3};
    });
    RunFrames(1);
    EXPECT_THAT(lerper.GetNode().LocalPosition(), IsNear(Vec3{1, 0, 0}, 1e-4f));
    EXPECT_THAT(lerper.GetNode().LocalScale(), IsNear(Vec3{3}, 1e-4f));
}

TEST_F(SceneEffectTest, GlowSwingsBetweenItsBoundsAndHueRunsFromTheImagesOwn) {
    Node& node = Spawn([](Node& made) {
        AddMesh(made, Mesh::Quad(), {.smoothness = 0.5f});
        made.Add<GlowBehaviour>();
        AddImage(made, "Image", Stretched(), {}, {0, 1, 0, 0.5f}).GetNode().Add<HueChanger>().hueSpeed = 1;
    });
    // Twenty frames are a third of a second. At one round of the colour wheel a second, the hue
    // moves by 120 degrees, from the image's green to blue, and alpha keeps its 0.5.
    RunFrames(20);
    EXPECT_NEAR(node.Get<MeshRenderer>().GetMaterial().smoothness, 0.8f, 0.04f);
    const Color blue = node.FindInChildren<Image>()->color;
    EXPECT_THAT((Vec4{blue.r, blue.g, blue.b, blue.a}), IsNear(Vec4{0, 0, 1, 0.5f}, 0.01f));
    RunFor(0.5);
    EXPECT_NEAR(node.Get<MeshRenderer>().GetMaterial().smoothness, 0.3f, 0.04f);
}

TEST_F(SceneEffectTest, AKnockedBodyFliesAwayFromTheBlow) {
    auto& body = SpawnWith<EnableRagdoll>([](EnableRagdoll& made) {
        Node& limb = made.GetNode().AddChild("Limb");
        made.myAnim = made.GetNode().Add<Animator>();
        made.myCollider = AddSphereCollider(made.GetNode(), 1);
        made.myPartsCollider = {AddSphereCollider(limb, 0.2f)};
        made.myPartsRB = {limb.Add<RigidBody>()};
        made.forcePower = 100;
    });
    RunFor(0.5);
    // Until the blow the limb must not move at all, not even fall, so the comparison is exact.
    EXPECT_EQ(body.myPartsRB[0]->GetNode().Position(), Vec3{});

    // The blow comes from the negative x side, so the limb has to gain speed towards positive x.
    body.ActiveRagdoll({-1, 0, 0});
    RunFor(0.1);
    EXPECT_THAT(body.myPartsRB[0]->Velocity().x, testing::AllOf(testing::Ge(1.39f), testing::Le(5.01f)));
}

TEST_F(SceneEffectTest, EveryScatteredParticleReturnsOnItsOwnPathThoughOthersDieFirst) {
    auto& effect = SpawnWith<ScatterAndReturn>([](ScatterAndReturn& made) {
        made.ps = made.GetNode().Add<ParticleSystem>();
        made.sourceMeshFilter = AddMesh(made.GetNode().AddChild("Source", {0, 0, 5}), Mesh::Quad());
        // Widely different lifetimes make particles die at different times, so the live ones
        // change places in the list while they travel. Each must still keep to its own path.
        made.timeVariation = 0.9f;
        // With no wiggle the end of each path can be checked closely.
        made.wiggleAmplitude = 0;
        made.loop = false;
    });
    ASSERT_EQ(effect.ps->Particles().size(), 300u);
    EXPECT_THAT(effect.ps->Particles()[0].position, IsNear(Vec3{0, 0, 5}, 0.71f));

    float farthestAtDeath = 0;
    const auto watch = [&] {
        for (const Particle& particle : effect.ps->Particles()) {
            // The limit of 0.02 is a little more than one frame of 0.0167 seconds, so a particle
            // is looked at in its last frame, when it should be back at the origin.
            if (particle.remainingLifetime < 0.02f)
                farthestAtDeath = std::max(farthestAtDeath, Length(particle.position));
        }
        return !effect.ps->IsPlaying();
    };
    EXPECT_TRUE(RunUntil(watch, 5));
    EXPECT_LT(farthestAtDeath, 1e-3f);

    effect.loop = true;
    effect.PlayEffect();
    RunFor(10);
    EXPECT_TRUE(effect.ps->IsPlaying());
}

TEST_F(SceneEffectTest, AScatterFromAnEmptyMeshStartsAroundItselfAndSaysSoOnce) {
    auto& effect = SpawnWith<ScatterAndReturn>([](ScatterAndReturn& made) {
        made.ps = made.GetNode().Add<ParticleSystem>();
        made.sourceMeshFilter = AddMesh(made.GetNode().AddChild("Source", {0, 0, 5}), Mesh(MeshData{}));
        made.particleCount = 50;
    });
    RunFrames(1);
    effect.PlayEffectWithMesh(effect.sourceMeshFilter, colors::white);
    ASSERT_EQ(effect.ps->Particles().size(), 50u);
    // The source node stands at z = 5, so staying within 0.5 of the origin shows that the
    // particles start around the effect itself.
    for (const Particle& particle : effect.ps->Particles()) EXPECT_LE(Length(particle.position), 0.5f);
    RunFor(3);
    EXPECT_TRUE(IsFinite(effect.ps->Particles().front().position));
    // The effect has played twice by now, at its start and on request, yet one warning is
    // expected.
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("empty mesh")));
}

TEST_F(SceneEffectTest, TheLeadGrowsWithSpeedUpToItsLimit) {
    // A speed of 2 gives a lead of 0.5, a quarter of the speed. At 20 that would be 5, but the
    // limit holds it at 3. At 0.05 the anchor should sit on its target.
    for (const auto [speed, lead] : {std::pair{2.0f, 0.5f}, {20.0f, 3.0f}, {0.05f, 0.0f}}) {
        Node& target = world.CreateNode("Target");
        auto& anchor = SpawnWith<SmoothLeadAnchor>([&](SmoothLeadAnchor& made) {
            made.target = target;
            // Smoothing this fast leaves no visible lag, so the distance measured is the lead
            // itself.
            made.smoothForwardSpeed = made.smoothBackSpeed = 1000;
        });
        for (int frame = 0; frame < 180; ++frame) {
            target.SetPosition(target.Position() + axis::right * (speed / 60));
            RunFrames(1);
        }
        EXPECT_THAT(anchor.GetNode().Position() - target.Position(), IsNear(axis::right * lead, 0.02f));
    }
}

}  // namespace
