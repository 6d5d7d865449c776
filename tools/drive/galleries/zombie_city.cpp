#include "content/people/person.h"
#include "content/zombie/city/zombie_city_kit.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "engine/render/lighting.h"
#include "modes/zombie/city/zombie_street.h"

// The zombie run's city as its first street shows it: from the avatar's shoulder down the street, at the crossroads
// ahead, looking down a side street after a turn, and from high above; then the kit's things close up, and its
// buildings side by side.

namespace {

constexpr float blockLength = 60;  // metres, as the run's defaults build it
constexpr float roadWidth = 12;
constexpr float eyeHeight = 2.9f;  // the shoulder camera's, over the avatar
constexpr float eyeBehind = 4.6f;

/// Shows the streets about a junction once the city has woken; then opens an exit, if asked, as a turn would.
class CityShow final : public Component {
public:
    Handle<ZombieStreet> city;
    ZombieCell origin;
    ZombieCell direction{0, 1};
    std::optional<ZombieCell> exit;  // from the junction ahead

protected:
    void OnFirstFrame() override {
        city->Show(origin, direction, blockLength, roadWidth);
        if (exit) city->OpenExit(origin + direction, *exit);
    }
};

void BuildCity(Node& page, ZombieCell direction = {0, 1}, std::optional<ZombieCell> exit = {}) {
    auto& air = page.Add<Atmosphere>();
    air.fogMode = FogMode::Exponential;
    air.fogDensity = 0.009f;
    air.fogColor = Rgb(0xc9c6c8);
    air.skyColor = Rgb(0x8ea6c4);
    air.ambientSky = Rgb(0xa2a8c4);
    air.ambientGround = Rgb(0x8c8378);

    Node& cityNode = page.AddChild("City");
    auto& city = cityNode.Add<ZombieStreet>([](ZombieStreet& street) {
        street.randomizeEachRun = false;
        FillZombieCityKit(street);
    });
    page.Add<CityShow>([&](CityShow& show) {
        show.city = city;
        show.direction = direction;
        show.exit = exit;
    });

    // People for scale, on the road ahead.
    for (const Vec3& place : {Vec3{-1.5f, 0, 16}, Vec3{2.5f, 0, 22}, Vec3{0.5f, 0, 30}}) {
        AddNormalEnemyModel(page.AddChild("Walker", place, Euler(0, 180, 0)));
    }
}

/// Every template of the kit in rows, on the asphalt: cars, furniture and street things in front, buildings behind.
void BuildKit(Node& page) {
    Node& cityNode = page.AddChild("Kit City");
    auto& city = cityNode.Add<ZombieStreet>([](ZombieStreet& street) {
        street.randomizeEachRun = false;
        FillZombieCityKit(street);
    });
    Node& floor = page.Instantiate("Floor", city.asphalt);
    floor.SetLocalScale({80, 1, 80});
    float x = -7;
    for (const Template* small : {&city.cars[0], &city.cars[1], &city.cars[2], &city.cars[3]}) {
        page.Instantiate("Car", *small, {x, 0.01f, 6}, Euler(0, 150, 0));
        x += 2.6f;
    }
    x = -6;
    for (const Template* small : {&city.streetFurniture[0], &city.streetFurniture[1], &city.streetFurniture[2],
                                  &city.lamp, &city.tree, &city.trafficLight}) {
        page.Instantiate("Street thing", *small, {x, 0.01f, 12}, Euler(0, 200, 0));
        x += 2.6f;
    }
    x = -38;
    for (const Template& building : city.buildings) {
        page.Instantiate("Building", building, {x, 0.01f, 30}, Euler(0, 180, 0));
        x += 15;
    }
}

StageView FromShoulder(Vec3 avatar, Vec3 forward) {
    return {avatar - forward * eyeBehind + Vec3{0, eyeHeight, 0}, avatar + forward * 25.0f + Vec3{0, 1.2f, 0}, 60};
}

}  // namespace

void BuildZombieCityGallery(Node& scene) {
    AddStage(scene, {
                        {FromShoulder({0, 0, 8}, axis::forward), [](Node& page) { BuildCity(page); }},
                        {FromShoulder({0, 0, 46}, axis::forward), [](Node& page) { BuildCity(page); }},
                        {FromShoulder({4, 0, 60}, axis::right), [](Node& page) { BuildCity(page, {0, 1}, {{1, 0}}); }},
                        {{{26, 48, 18}, {0, 0, 62}, 56}, [](Node& page) { BuildCity(page); }},
                        {{{0, 4, -6}, {0, 1, 8}, 56}, BuildKit},
                        {{{0, 9, -20}, {-6, 5, 30}, 56}, BuildKit},
                    });
}
