/*
 * Checks how the tank's wreck breaks up and is put back together, and how a pooled explosion
 * effect plays out and returns to its pool. The wreck fixture extends the whole tank and records
 * where the pieces rest, so a test can break them by hand or through the tank's death and compare
 * afterwards. The effect fixture needs no tank: it registers one prefab and takes it from the pool
 * again and again. Both look hardest at reuse, where something left over from the last use would
 * show.
 */
#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/lighting.h"
#include "modes/tank/tank_test.h"
#include "modes/tank/world/tank_destruction_physics.h"
#include "modes/tank/world/tank_effect.h"

namespace Tulvarin::TankMode::Testing {
namespace {

/// The tank on the ground with a wreck of three pieces, one right above its centre and one hidden in the model, and
/// a part of the intact model that the wreck hides.
class TankWreckTest : public TankTest {
protected:
    TankWreckTest() {
        // A box 2 m high with its centre at -1 has its top at y = 0, where the tank stands.
        AddBoxCollider(world.CreateNode("Ground", {0, -1, 0}), {200, 2, 200});
        Node& model = TankNode().AddChild("Wreck");
        hull = &AddPiece(model, "Hull", {0.3f, 0.5f, 0.8f}, {2, 0.8f, 4});
        // Straight above the tank's centre, this piece has no sideways direction of its own from
        // the blast, the case where normalizing its offset would have nothing to work with.
        hatch = &AddPiece(model, "Hatch", {0, 1.4f, 0}, {0.6f, 0.2f, 0.6f});
        spare = &AddPiece(model, "Spare", {-1, 0.5f, -2}, {0.5f, 0.5f, 0.5f});
        spare->GetNode().SetActive(false);
        intactTurret = &model.AddChild("Intact Turret");
        wreck = model.Add<TankDestructionPhysics>([&](TankDestructionPhysics& w) {
            w.pieces = {*hull, *hatch, *spare};
            w.intactCollider = TankNode().Get<BoxCollider>();
            w.hideOnDestruction = {*intactTurret};
        });
        // Links the wreck to the tank's death, so that fatal damage reaches it; without this only
        // direct calls to Break would.
        Die().destructionPhysics = wreck;
        // Taken before anything breaks and in the order of Pieces, so that one index serves both
        // lists.
        for (const RigidBody* piece : Pieces()) rest.push_back(piece->GetNode().LocalPosition());
    }

    static RigidBody& AddPiece(Node& model, std::string name, Vec3 position, Vec3 size) {
        Node& node = model.AddChild(std::move(name), position);
        AddBoxCollider(node, size);
        // The pieces begin kinematic and so hold their places in the model until the wreck is
        // broken.
        return AddKinematicBody(node, 50);
    }

    std::vector<RigidBody*> Pieces() const { return {hull, hatch, spare}; }
    TankDie& Die() const { return *manager->health->die; }
    static bool CollidersOn(const RigidBody& piece) { return piece.GetNode().Get<BoxCollider>().IsEnabled(); }

    // Runs half a second before it looks, so that a piece that is still free to fall or drift
    // would have left its place. Whole means pieces at rest with their colliders off, and the
    // intact collider and turret on.
    void ExpectWhole() {
        RunFor(0.5);
        for (std::size_t i = 0; i < rest.size(); ++i) {
            EXPECT_EQ(Pieces()[i]->GetNode().LocalPosition(), rest[i]) << i;
            EXPECT_EQ(Pieces()[i]->Velocity(), Vec3{}) << i;
            EXPECT_FALSE(CollidersOn(*Pieces()[i])) << i;
        }
        EXPECT_TRUE(wreck->intactCollider->IsEnabled());
        EXPECT_TRUE(intactTurret->IsActiveSelf());
    }

    RigidBody* hull = nullptr;
    RigidBody* hatch = nullptr;
    RigidBody* spare = nullptr;
    Node* intactTurret = nullptr;
    Handle<TankDestructionPhysics> wreck;
    std::vector<Vec3> rest;
};

TEST_F(TankWreckTest, BrokenPiecesFlyOutwardAndUpAndEvenOneRightAboveTheBlastFliesSideways) {
    wreck->Push({5, 0, 0});  // at rest, nothing moves
    ExpectWhole();

    const Vec3 center = TankNode().Position();
    wreck->Break(center);
    EXPECT_FALSE(wreck->intactCollider->IsEnabled());
    EXPECT_FALSE(intactTurret->IsActiveSelf());
    for (const RigidBody* piece : {hull, hatch}) {
        const Vec3 v = piece->Velocity();
        EXPECT_TRUE(CollidersOn(*piece));
        // With the factor of 2, the pieces rise at 1.5 to 2.2 and move sideways at 1 to 2; the
        // small margins only allow for rounding. The hatch has to reach the lower sideways limit
        // too.
        EXPECT_GE(v.y, 2 * 0.75f - 1e-4f);
        EXPECT_LE(v.y, 2 * 1.1f + 1e-4f);
        const float across = Length(Vec3{v.x, 0, v.z});
        EXPECT_GE(across, 2 * 0.5f - 1e-4f);
        EXPECT_LE(across, 2 + 1e-4f);
        EXPECT_GT(Length(piece->AngularVelocity()), 0);
    }
    // The product is the hull's speed along its own outward direction. It flies sideways at 1 or
    // more, so flying straight out gives at least 1.
    EXPECT_GT(Dot(hull->Velocity(), Normalized(Vec3{0.3f, 0, 0.8f})), 0.99f);
    // Hidden when the tank broke, it stays at rest and out of the way.
    EXPECT_EQ(spare->Velocity(), Vec3{});
    EXPECT_FALSE(CollidersOn(*spare));

    const Vec3 before = hull->Velocity();
    wreck->Push({0, 0, 3});
    // A push adds to the speed that a broken piece already has and does not replace it.
    EXPECT_THAT(hull->Velocity(), IsNear(before + Vec3{0, 0, 3}, 1e-4f));
    RunFor(2);
    EXPECT_GT(Distance(hull->GetNode().LocalPosition(), rest[0]), 1);
    EXPECT_GT(hull->GetNode().Position().y, -0.5f);  // it lands on the ground

    // Back in its pool, and out again.
    wreck->GetNode().SetActive(false);
    // The spare is shown while the wreck is switched off, so the check that follows covers all
    // three pieces as they come back.
    spare->GetNode().SetActive(true);
    wreck->GetNode().SetActive(true);
    ExpectWhole();
}

TEST_F(TankWreckTest, TheTanksDeathBreaksItsWreckAndTheNextRunFindsItWhole) {
    Play();
    manager->health->Damage(1000, /*hitFeedback=*/true, /*resetStreak=*/true);
    // No frame has run since the damage, so the pieces must be set moving within that very call.
    EXPECT_GT(hull->Velocity().y, 0);
    EXPECT_GT(hatch->Velocity().y, 0);
    RunFor(1.5);
    EXPECT_GT(Distance(hatch->GetNode().LocalPosition(), rest[1]), 0.5f);

    // Here the wreck is made whole by initializing the death again, without switching its node off
    // and on.
    Die().Initialize(*manager);
    ExpectWhole();
}

/// Effects from a pool of their own: a burst with a layer below it, a light and a visual twice its size.
class TankEffectTest : public WorldTest {
protected:
    static constexpr int burst = 10;
    static constexpr float lightIntensity = 3;

    TankEffectTest() {
        // The pool builds instances through this lambda, so a test that wants a sound fills
        // `sound` before it first takes an effect.
        prefabs.Add("Tank Explosion", [this](Node& root) { Build(root); }, Pooling::On);
    }

    void Build(Node& root) {
        Node& visual = root.AddChild("Fireball");
        // A scale other than 1 shows whether the shrinking works from the visual's own size; an
        // effect that started from 1 would fail.
        visual.SetLocalScale(2);
        // The items of a braced list are evaluated from left to right, so Flash exists by the time
        // the second item looks it up to put Sparks below it.
        for (Node* layer : {&root.AddChild("Flash"), &root.GetChild("Flash").AddChild("Sparks")}) {
            layer->Add<ParticleSystem>([](ParticleSystem& p) {
                p.emission.burst = burst;
                p.lifetime = 5;
                p.playOnEnable = false;  // the effect plays it
            });
        }
        root.AddChild("Glow").Add<PointLight>([](PointLight& l) { l.intensity = lightIntensity; });
        root.Add<TankEffect>([&](TankEffect& e) {
            e.prefab = &prefabs;
            e.visual = visual;
            e.explosionSound = sound;
        });
    }

    TankEffect& Take() { return prefabs.GetPrefab("Tank Explosion").Create({0, 1, 5}).Get<TankEffect>(); }
    static float VisualScale(const TankEffect& effect) { return effect.visual->LocalScale().x; }
    static int Particles(const TankEffect& effect) {
        int count = 0;
        for (const auto& system : effect.GetNode().FindAllInChildren<ParticleSystem>())
            count += static_cast<int>(system->Particles().size());
        return count;
    }

    PrefabsSO prefabs;
    SoundSettingMulti sound;
};

TEST_F(TankEffectTest, AnEffectShrinksOverItsDurationAndEveryUseStartsCleanAndLit) {
    Node* first = nullptr;
    // The second round must get the same node from the pool, with its particles, size and light as
    // fresh as in the first. The light is set to 0 during round one, so its check in round two
    // proves that it is restored.
    for (int use = 0; use < 2; ++use) {
        TankEffect& effect = Take();
        if (use == 0) first = &effect.GetNode();
        EXPECT_EQ(&effect.GetNode(), first);
        EXPECT_FLOAT_EQ(effect.Remaining(), 0.3f);
        RunFrames(1);
        EXPECT_EQ(Particles(effect), 2 * burst);
        EXPECT_FLOAT_EQ(effect.GetNode().GetChild("Glow").Get<PointLight>().intensity, lightIntensity);
        RunFor(0.15);
        // One frame and then 0.15 s make 10 frames, so 0.133 s of the 0.3 s are left and the scale
        // is 2 * 0.133 / 0.3, about 0.89.
        EXPECT_NEAR(VisualScale(effect), 2 * (0.3f - 10 / 60.0f) / 0.3f, 1e-3f);

        // Neither pause nor anything that dims its light changes how it plays out.
        effect.GetNode().GetChild("Glow").Get<PointLight>().intensity = 0;
        // With time stopped, a whole second passes and uses up nothing of the 0.3 s.
        Time().scale = 0;
        RunFor(1);
        EXPECT_TRUE(effect.IsRented());
        Time().scale = 1;
        RunFrames(6);
        EXPECT_NEAR(VisualScale(effect), 2 * (0.3f - 16 / 60.0f) / 0.3f, 1e-3f);
        // This is frame 17, at 0.283 s. The next check comes at frame 19, at 0.317 s, and so skips
        // frame 18, which falls right on 0.3 s where rounding could decide.
        RunFrames(1);
        EXPECT_TRUE(effect.IsRented());
        RunFrames(2);
        EXPECT_FALSE(effect.IsRented());
        EXPECT_FALSE(effect.GetNode().IsActiveSelf());
    }
}

TEST_F(TankEffectTest, AnEffectLastsUntilItsLongestSoundAtItsLowestPitchIsOverAndLeavesItsParent) {
    // At 1000 samples a second the clips last 0.5 s and 2 s. The empty entry between them must be
    // passed over.
    const AudioClip shortBoom("short boom", 1000, std::vector<std::int16_t>(500));
    const AudioClip longBoom("long boom", 1000, std::vector<std::int16_t>(2000));
    sound.clips = {&shortBoom, nullptr, &longBoom};
    sound.minMaxPitch = {0.8f, 1.2f};
    sound.delay = 0.1f;
    Node& muzzle = world.CreateNode("Muzzle", {3, 1, 0});

    TankEffect& effect = Take();
    effect.GetNode().SetParent(&muzzle);
    // The lowest pitch plays longest: 0.1 s of delay and 2 / 0.8 = 2.5 s of sound make 2.6 s. The
    // checks below fall on either side, at 2.55 s and 2.65 s.
    EXPECT_FLOAT_EQ(effect.Remaining(), 0.1f + 2 / 0.8f);
    RunFor(2.55);
    EXPECT_TRUE(effect.IsRented());
    muzzle.SetPosition({3, 1, 10});
    RunFor(0.1);
    EXPECT_FALSE(effect.IsRented());
    EXPECT_EQ(effect.GetNode().Parent(), nullptr);
    // Created at z = 5, the effect kept its place in the world when it was attached, moved 10 m
    // with the muzzle, and stays where that left it once it is detached.
    EXPECT_THAT(effect.GetNode().Position(), IsNear(Vec3{0, 1, 15}, 1e-4f));
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
