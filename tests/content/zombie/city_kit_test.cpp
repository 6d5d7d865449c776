/*
 * Fills a street with the zombie city's kit and measures what comes out: drawn size, triangle
 * count, colliders, shop labels and layers. Every test starts with its own street, filled before
 * the test body runs. Templates are instantiated singly to be measured, and the last test also has
 * the street lay itself out, then walks the nodes and obstacles that result.
 */
#include "content/layers.h"
#include "content/zombie/city/zombie_city_kit.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "modes/zombie/city/zombie_street.h"
#include "modes/zombie/city/zombie_street_obstacle.h"
#include "support/world_test.h"

namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

Bounds Drawn(const Node& node) {
    Bounds bounds;
    for (const auto& renderer : node.FindAllInChildren<MeshRenderer>()) bounds.Include(renderer->WorldBounds());
    return bounds;
}

int Triangles(const Node& node) {
    int triangles = 0;
    for (const auto& renderer : node.FindAllInChildren<MeshRenderer>()) triangles += renderer->mesh.TriangleCount();
    return triangles;
}

class CityKitTest : public WorldTest {
protected:
    ZombieStreet& city = SpawnWith<ZombieStreet>([](ZombieStreet& street) {
        street.randomizeEachRun = false;
        // At a chance of 1 the parked cars don't hang on luck, and the last test needs at least
        // one obstacle to measure.
        street.parkedCarChance = 1;
        FillZombieCityKit(street);
    });

    Node& Make(const Template& build) { return world.Instantiate("Made", build); }
};

TEST_F(CityKitTest, EveryTemplateIsSetAndDrawnAndOnlyTheCarsStopThings) {
    ASSERT_THAT(city.buildings, SizeIs(testing::Ge(5u)));
    ASSERT_THAT(city.cars, SizeIs(testing::Ge(3u)));
    ASSERT_THAT(city.streetFurniture, testing::Not(IsEmpty()));
    for (const Template* build : city.Palette()) {
        ASSERT_TRUE(*build);
        const Node& made = Make(*build);
        EXPECT_FALSE(Drawn(made).IsEmpty());
        EXPECT_FALSE(made.FindInChildren<Collider>()) << "the city adds the colliders it wants";
    }
    ASSERT_TRUE(city.skyline);
    EXPECT_FALSE(city.skyline->FindInChildren<Collider>());
}

TEST_F(CityKitTest, BuildingsFaceTheStreetAtTheirSizeAndShopsCarryTheirNames) {
    int shops = 0;
    for (const Template& building : city.buildings) {
        const Node& made = Make(building);
        const Vec3 size = Drawn(made).Size();
        EXPECT_NEAR(size.z, 12, 1.6f) << "deep";
        EXPECT_GE(size.x, 11);
        EXPECT_LE(size.x, 15.5f);
        EXPECT_LT(Triangles(made), 3500);
        // A building without a label passes as a plain house; the count after the loop keeps the
        // label checks from being skipped for all of them.
        if (const auto name = made.FindInChildren<Label>()) {
            ++shops;
            EXPECT_FALSE(name->text.empty());
            // Read from the street, on the shop's front under its awning.
            EXPECT_NEAR(name->GetNode().Position().z, Drawn(made).max.z, 2);
            // Text is read looking along its forward, so a label facing -z is legible to someone
            // standing on the +z side, where the shop's front is.
            EXPECT_THAT(name->GetNode().Rotation() * axis::forward, IsNear(Vec3{0, 0, -1}, 1e-5f));
        }
    }
    EXPECT_GE(shops, 2);
}

TEST_F(CityKitTest, CarsAreLongAlongZAndStreetThingsStandAtTheirHeights) {
    for (const Template& car : city.cars) {
        const Vec3 size = Drawn(Make(car)).Size();
        // Only the proportion is held here, about 0.40 and so from 0.36 to 0.44; a car modelled
        // along x would give about 2.5. Real size is checked on the placed cars below.
        EXPECT_NEAR(size.x / size.z, 1.85f / 4.6f, 0.04f);
        EXPECT_LT(Triangles(Make(car)), 900);
    }
    city.Show({0, 0}, {0, 1}, 60, 12);
    int lamps = 0;
    city.GetNode().Visit([&](const Node& node) {
        if (node.name == "Lamp" || node.name == "Tree") {
            ++lamps;
            EXPECT_NEAR(Drawn(node).Size().y, node.name == "Lamp" ? 4.1f : 3.7f, 1e-3f);
        }
        if (node.name == "Traffic light") EXPECT_NEAR(Drawn(node).Size().y, 3.8f, 1e-3f);
    });
    EXPECT_GT(lamps, 0);
    ASSERT_THAT(city.Obstacles(), testing::Not(IsEmpty()));
    for (const auto& car : city.Obstacles()) {
        const Vec3 size = car->Footprint(0).Size();
        // A parked car may lie along either axis, so the shorter side is taken as its width and
        // the longer as its length.
        EXPECT_NEAR(std::min(size.x, size.z), 1.85f, 0.1f);
        EXPECT_NEAR(std::max(size.x, size.z), 4.6f, 0.2f);
        EXPECT_EQ(car->GetNode().layer, layers::obstacle);
    }
    for (const Node* piece : city.GetNode().Children()) {
        // Only direct children are looked at, so a car on the obstacle layer has to sit deeper in
        // the tree for both layer checks to hold.
        if (piece != city.skyline.Get()) EXPECT_EQ(piece->layer, layers::ground) << piece->name;
    }
}

}  // namespace
