/*
 * Runs the far road gallery twice, with and without drawing, and compares the state hashes, then
 * checks where the thrown bodies of the second run lie.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "support/playthrough_test.h"

namespace {

using FarRoadGalleryTest = PlaythroughTest;

TEST_F(FarRoadGalleryTest, PeopleThrown10KilometresOutComeToRestOnTheGroundBesideFullFogBanks) {
    const auto hashAfterTheFall = [&](bool drawn) {
        Launch();
        Play("load \"Gallery Far Road\"");
        driver->Wait(0.2);
        for (const auto& fog : driver->GetWorld().FindAll<ParticleSystem>()) {
            EXPECT_GT(fog->Particles().size(), 300u) << "filled ahead, not building up";
        }
        for (int tenth = 0; tenth < 50; ++tenth) {
            // Both runs wait in the same 50 steps, five seconds in all, so the ten screenshots are
            // their only difference.
            driver->Wait(0.1);
            if (drawn && tenth % 5 == 0) driver->Screenshot();
        }
        return driver->StateHash();
    };
    settings.size = {108, 192};
    settings.dataFolder.clear();

    const std::uint64_t unseen = hashAfterTheFall(false);
    EXPECT_EQ(hashAfterTheFall(true), unseen);

    const auto bodies = driver->GetWorld().FindAll<RigidBody>();
    // Keeps the loop from passing on an empty or thinly filled scene.
    ASSERT_GT(bodies.size(), 30u);
    for (const auto& body : bodies) {
        const Vec3 place = body->GetNode().Position();
        EXPECT_GT(place.y, -0.05f) << body->GetNode().Path() << " fell through the ground";
        EXPECT_LT(place.y, 1.2f) << body->GetNode().Path() << " is still in the air";
        EXPECT_LT(Distance(place, Vec3{0, 0, 10000}), 25) << body->GetNode().Path();
    }
}

}  // namespace
