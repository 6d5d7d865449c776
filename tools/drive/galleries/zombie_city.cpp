#include "content/people/person.h"
#include "content/zombie/city/zombie_city_kit.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "engine/render/lighting.h"
#include "modes/zombie/city/zombie_street.h"

// The zombie run's city as its first street shows it: from the avatar's shoulder down the street, at the crossroads
// ahead, looking down a side street after a turn, and from high above.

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
    air.fogDensity = 0.011f;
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

StageView FromShoulder(Vec3 avatar, Vec3 forward) {
    return {avatar - forward * eyeBehind + Vec3{0, eyeHeight, 0}, avatar + forward * 25.0f + Vec3{0, 1.2f, 0}, 60};
}

}  // namespace

void BuildZombieCityGallery(Node& scene) {
    AddStage(scene, {
                        {FromShoulder({0, 0, 8}, axis::forward), [](Node& page) { BuildCity(page); }},
                        {FromShoulder({0, 0, 46}, axis::forward), [](Node& page) { BuildCity(page); }},
                        {FromShoulder({4, 0, 60}, axis::right), [](Node& page) { BuildCity(page, {0, 1}, {{1, 0}}); }},
                        {{{38, 95, -30}, {0, 0, 55}, 56}, [](Node& page) { BuildCity(page); }},
                    });
}
