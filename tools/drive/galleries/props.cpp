#include "content/models/attack_sectors.h"
#include "content/models/bottle_model.h"
#include "content/models/bottle_range.h"
#include "content/models/fortresses.h"
#include "content/models/ground.h"
#include "content/models/hero_nest.h"
#include "content/models/light_rigs.h"
#include "content/models/ordnance.h"
#include "content/models/scenery.h"
#include "drive/galleries/galleries.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace {

struct View {
    Vec3 eye;
    Vec3 target;
};

/// Space steps the camera through the views, and L the light through the hours.
class Tour : public Component {
public:
    std::vector<View> views;
    std::vector<Handle<Node>> lights;

protected:
    void OnFrame() override {
        if (Service<Input>().WasPressed(Key::Space)) view = (view + 1) % views.size();
        if (Service<Input>().WasPressed(Key::L)) light = (light + 1) % lights.size();
        GetNode().SetPosition(views[view].eye);
        GetNode().LookAt(views[view].target);
        for (std::size_t i = 0; i < lights.size(); ++i) lights[i]->SetActive(i == light);
    }

private:
    std::size_t view = 0;
    std::size_t light = 0;
};

Tour& AddDesertTour(Node& scene, std::vector<View> views, const Template& ground = BuildGround) {
 scene.Instantiate("Ground", ground);
    Node& camera = scene.AddChild("Camera");
    camera.Add<Camera>();
    auto& tour = camera.Add<Tour>();
    tour.views = std::move(views);
    tour.lights = AddLightRigs(scene);
    return tour;
}

void BuildSmallThings(Node& shelf) {
    shelf.Instantiate("Barrel", BuildBarrelModel, {-2, 0, 0});
    shelf.Instantiate("Missile", BuildMissileModel, {1.4f, 0.8f, 1.5f}, Euler(0, 90, 0));
    shelf.Instantiate("Hero Bullet", BuildHeroBulletModel, {2.4f, 0.5f, -0.6f}, Euler(0, 90, 0));
    shelf.Instantiate("Enemy Bullet", BuildEnemyBulletModel, {2.4f, 0.5f, -1.4f}, Euler(0, 90, 0));
    shelf.Instantiate("Bottle", BuildBottleModel, {-0.8f, 0, -1});

    const BottleParts broken = BuildBottleModel(shelf.AddChild("Broken Bottle", {0.4f, 0, -1}));
    broken.whole->SetActive(false);
    for (const Handle<Node>& shard : broken.shards) {
        shard->SetActive(true);
        shard->SetLocalPosition(shard->LocalPosition() * Vec3{2.5f, 1.3f, 2.5f});
    }
}

}  // namespace

void BuildPropsGallery(Node& scene) {
    Tour& tour = AddDesertTour(scene, {{{0, 34, -42}, {0, 0, -4}}});
    const auto exhibit = [&](const char* name, const Template& build) {
        constexpr int columns = 3;
        const int index = static_cast<int>(tour.views.size()) - 1;
        const Vec3 place = Vec3(index % columns - 1, 0, index / columns - 2) * 8.5f;
        scene.Instantiate(name, build, place);
        tour.views.push_back({place + Vec3{1.5f, 7, -7.5f}, place + axis::up});
    };
    exhibit("Small Things", BuildSmallThings);
    exhibit("Hero Nest", BuildHeroNest);
    exhibit("End Fortress", BuildEndFortressModel);
    for (const FortressKind& kind : FortressKinds()) exhibit(kind.name, kind.build);
    for (const SceneryKind& kind : SceneryKinds()) exhibit(kind.name, kind.build);
}

void BuildArenaGallery(Node& scene) {
    Tour& tour = AddDesertTour(scene, {});
    for (int yaw = 0; yaw < 360; yaw += 30) {
        tour.views.push_back({Euler(0, yaw, 0) * Vec3{0, 15, -9}, DirectionOfYaw(yaw) * 12.0f});
    }
    scene.Instantiate("Hero Nest", BuildHeroNest);
    scene.Instantiate("End Fortress", BuildEndFortressModel, {3, 0, 13}, Euler(0, 13, 0));
    AddAttackSector(scene, 60);

    constexpr float goldenAngle = 137.5f;
    Random random(3);
    for (int i = 9; i < 100; ++i) {
        const float yaw = goldenAngle * i;
        const Vec3 place = DirectionOfYaw(yaw) * (6.2f * std::sqrt(static_cast<float>(i)));
        if (random.Chance(0.35f)) {
            scene.Instantiate("Scenery", SceneryKinds()[i % SceneryKinds().size()].build, place, Euler(0, 50 * i, 0));
            continue;
        }
        const FortressKind& kind = FortressKinds()[i % FortressKinds().size()];
        const FortressPoints points = kind.build(scene.AddChild(kind.name, place, Euler(0, yaw, 0)));
        if (random.Chance(0.3f)) random.Pick(points.explosive)->Instantiate("Barrel", BuildBarrelModel);
    }
}

void BuildRangeGallery(Node& scene) {
    AddDesertTour(scene,
                  {{{0, 7.5f, -9}, {0, 0, 11}}, {Euler(0, 18, 0) * Vec3{0, 7.5f, -9}, DirectionOfYaw(18) * 11.0f}}, BuildSweptGround);
    scene.Instantiate("Hero Nest", BuildHeroNest);
    for (const Handle<Node>& stand : BuildBottleRange(scene.AddChild("Range")))
        stand->Instantiate("Bottle", BuildBottleModel);
}
