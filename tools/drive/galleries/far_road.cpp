#include "content/effects/particle_shapes.h"
#include "content/models/ground.h"
#include "content/people/person.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "modes/shared/ragdoll.h"

// Ten kilometres down a road from the origin, where a long drive takes the player: people thrown over by a blast fall
// as they would at home, and banks of fog beside the road are full from their first frame.

namespace {

constexpr Vec3 farAway{0, 0, 10000};
constexpr float fogLifetime = 12;  // seconds
constexpr float blastSeconds = 1;
constexpr Vec3 blastPlace{0.5f, 0, 7};
constexpr float blastImpulse = 60;
constexpr float blastReach = 6;  // metres

/// Knocks its people over with a blast a moment after the gallery opens.
class Blast final : public Component {
public:
    std::vector<Person> people;

protected:
    void OnFirstFrame() override { StartRoutine(Throw()); }

private:
    Routine Throw() {
        co_await Seconds(blastSeconds);
        const Vec3 center = GetNode().Position() + blastPlace;
        for (const Person& person : people) {
            SwitchRagdoll(true, std::array{person.animator}, person.ragdoll.colliders, person.ragdoll.bodies);
            for (const auto& body : person.ragdoll.bodies) body->AddExplosionForce(blastImpulse, center, blastReach, 1);
        }
    }
};

/// Fills its fog bank as soon as the scene is up: systems built with an inactive scene cannot run yet.
class FillAhead final : public Component {
public:
    Handle<ParticleSystem> fog;

protected:
    void OnFirstFrame() override { fog->Simulate(fogLifetime); }
};

/// A bank of fog along one side of the road, simulated ahead so that it stands full at once.
void AddFogBank(Node& road, float side) {
    Node& bank = road.AddChild(side < 0 ? "Left Fog" : "Right Fog", {side * 4, 0.3f, 20});
    auto& fog = bank.Add<ParticleSystem>([&](ParticleSystem& made) {
        made.emission = {
            .rate = 30, .loop = true, .shape = EmitterShape::Box, .boxCenter{side * 5, 1.5f, 0}, .boxSize{10, 3, 56}};
        made.motion.noise = {.strength{0.5f, 0, 0.5f}, .frequency = 0.15f, .scrollSpeed = 0.05f};
        made.motion.spinOverLife = 6;
        made.lifetime = fogLifetime;
        made.maxParticles = 480;
        made.startColor = Rgb(0xe8ecef).WithAlpha(0.3f);
        made.startColorOther = Rgb(0xc9d0d6).WithAlpha(0.4f);
        made.startColorMode = StartColorMode::BetweenTwo;
        made.look = {.shape = shapes::Glow(), .facing = ParticleFacing::Camera, .size = {3.5f, 6}};
        made.motion.angle = {0, 360};
    });
    bank.Add<FillAhead>().fog = fog;
}

void BuildFarRoad(Node& scene) {
    Node& road = scene.AddChild("Far Road", farAway);
    road.Instantiate("Ground", BuildSweptGround);
    auto& blast = road.Add<Blast>();
    constexpr std::array<Vec3, 3> places{{{-1.2f, 0, 6}, {1.4f, 0, 8}, {0, 0, 9.5f}}};
    constexpr std::array outfits{AddWeakEnemyModel, AddNormalEnemyModel, AddHardEnemyModel};
    for (std::size_t i = 0; i < places.size(); ++i) {
        blast.people.push_back(outfits[i](road.AddChild("Person", places[i], Euler(0, 180, 0))));
    }
    AddFogBank(road, -1);
    AddFogBank(road, 1);
}

}  // namespace

void BuildFarRoadGallery(Node& scene) {
    BuildFarRoad(scene);
    AddStage(scene, {{{farAway + Vec3{0, 5, -6}, farAway + Vec3{0, 0.8f, 9}}},
                     {{farAway + Vec3{0, 26, -18}, farAway + Vec3{0, 1.3f, 9}, 60}}});
}
