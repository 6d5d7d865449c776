#pragma once

#include <string>

#include "content/kits/models.h"
#include "engine/physics/collider.h"
#include "modes/zombie/city/zombie_street.h"
#include "modes/zombie/city/zombie_street_obstacle.h"
#include "support/world_test.h"

namespace zombie_city_testing {

/// Tells which template made a thing, and which of a list.
struct Made final : Component {
    std::string kind;
    int index = 0;
};

/// A box of this size standing on its origin, made by a template that says what it is.
inline Template Thing(const std::string& kind, Vec3 size, int index = 0) {
    return [kind, size, index](Node& node) {
        AddMesh(node, ToMesh(forms::Block(size)));
        node.Add<Made>([&](Made& made) {
            made.kind = kind;
            made.index = index;
        });
    };
}

/// A city whose templates are plain boxes: buildings of two widths, two cars and one piece of furniture.
class CityTest : public WorldTest {
protected:
    static void FillWithBoxes(ZombieStreet& street) {
        street.asphalt = Thing("asphalt", {1, 0.02f, 1});
        street.crossing = Thing("crossing", {1, 0.02f, 1});
        street.sidewalk = Thing("sidewalk", {1, 0.2f, 1});
        street.laneMark = Thing("lane mark", {1, 0.02f, 1});
        street.lamp = Thing("lamp", {0.3f, 5, 1});
        street.tree = Thing("tree", {2, 4, 2});
        street.trafficLight = Thing("traffic light", {0.5f, 4, 0.5f});
        street.buildings = {Thing("building", {13, 10, 12}, 0), Thing("building", {15, 16, 12}, 1)};
        street.cars = {Thing("car", {2, 1.5f, 5}, 0), Thing("car", {1.8f, 1.4f, 4.4f}, 1)};
        street.streetFurniture = {Thing("furniture", {2, 1, 1})};
        street.randomizeEachRun = false;
    }

    ZombieStreet& MakeCity(const std::function<void(ZombieStreet&)>& configure = [](ZombieStreet&) {}) {
        return SpawnWith<ZombieStreet>([&](ZombieStreet& street) {
            FillWithBoxes(street);
            configure(street);
        });
    }

    /// A parked car of its own, registered with the city.
    Node& Car(ZombieStreet& city, Vec3 position, Vec3 size, float yaw = 0) {
        Node& car = world.Instantiate("Car", [](Node&) {}, position, Euler(0, yaw, 0));
        auto& box = AddBoxCollider(car, size, {0, size.y / 2, 0});
        car.Add<ZombieStreetObstacle>([&](ZombieStreetObstacle& obstacle) {
            obstacle.owner = city;
            obstacle.box = box;
        });
        return car;
    }
};

}  // namespace zombie_city_testing
