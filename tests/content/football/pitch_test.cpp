#include <algorithm>

#include "content/football/pitch/football_pitch.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "support/drawing_test.h"

namespace {

class FootballPitchTest : public WorldTest {
protected:
    Node* pitch = nullptr;
    Node& scene = Spawn([this](Node& node) { pitch = &AddFootballPitch(node); });

    std::vector<Node*> Children(std::string_view name) const {
        std::vector<Node*> found;
        for (Node* child : pitch->Children()) {
            if (child->name == name) found.push_back(child);
        }
        return found;
    }
};

// The match finds the goal frame by name among the pitch's own children, and moves each post by the sign of its x.
TEST_F(FootballPitchTest, EachGoalHasTwoPostsAndABarOfUnitBoxesOnItsLine) {
    const std::vector<Node*> posts = Children("Post");
    const std::vector<Node*> bars = Children("Crossbar");
    ASSERT_EQ(posts.size(), 4u);
    ASSERT_EQ(bars.size(), 2u);
    int left = 0;
    for (Node* post : posts) {
        SCOPED_TRACE(post->Path());
        EXPECT_NEAR(std::abs(post->LocalPosition().z), 52.5f, 1e-4f);
        EXPECT_NEAR(std::abs(post->LocalPosition().x), 3.72f, 1e-4f);
        left += post->LocalPosition().x < 0;
    }
    EXPECT_EQ(left, 2) << "one post on each side of each goal";
    EXPECT_NE(bars[0]->LocalPosition().z, bars[1]->LocalPosition().z) << "a bar for each goal";
    for (Node* bar : bars) EXPECT_NEAR(std::abs(bar->LocalPosition().z), 52.5f, 1e-4f);

    for (const std::vector<Node*>& frame : {posts, bars}) {
        for (Node* part : frame) {
            const auto box = part->Find<BoxCollider>();
            ASSERT_TRUE(box) << part->Path();
            EXPECT_EQ(box->size, Vec3{1});
            EXPECT_EQ(box->center, Vec3{});
            EXPECT_FALSE(box->isTrigger);
            EXPECT_TRUE(part->Find<MeshRenderer>()) << "a frame nobody can see";
        }
    }
}

// The ball is a sphere of 0.11 m swept along its path: it must meet the frame where the drawn post stands.
TEST_F(FootballPitchTest, ASweptBallMeetsThePostAndTheBarWhereTheyStand) {
    const Physics& physics = world.Service<Physics>();
    struct Sweep {
        Vec3 from;
        Vec3 direction;
        float expected;  // metres to the first touch
    };
    const Sweep sweeps[] = {
        {{0, 1, 52.5f}, axis::right, 3.66f - 0.11f},             // along the goal line into the far post's inside
        {{-3.72f, 1, 45}, axis::forward, 52.44f - 45 - 0.11f},   // straight at the near post's front
        {{0, 2.5f, 40}, axis::forward, 52.44f - 40 - 0.11f},     // at the bar's front
        {{3.72f, 1, -45}, -axis::forward, 52.44f - 45 - 0.11f},  // the other goal
    };
    for (const Sweep& sweep : sweeps) {
        const auto hits = physics.SphereCastAll({sweep.from, sweep.direction}, 0.11f, 20);
        const auto frame = std::find_if(hits.begin(), hits.end(), [](const RaycastHit& hit) {
            const std::string& name = hit.collider->GetNode().name;
            return name == "Post" || name == "Crossbar";
        });
        ASSERT_NE(frame, hits.end()) << sweep.from.x << ", " << sweep.from.z;
        EXPECT_NEAR(frame->distance, sweep.expected, 0.0015f);
    }
    // And the ground holds what falls.
    const auto ground = physics.Raycast({{10, 5, 10}, -axis::up}, 10);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->point.y, 0, 1e-4f);
}

TEST_F(FootballPitchTest, TheAimLineLiesFlatInTheWorldAndFadesTowardItsEnd) {
    Node& aim = AddFootballAimLine(scene);
    const auto line = aim.Find<LineRenderer>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->alignment, LineAlignment::Flat);
    EXPECT_TRUE(line->useWorldSpace);
    EXPECT_GE(line->PositionCount(), 2);
    EXPECT_NEAR(line->startWidth, 0.18f, 0.03f);
    EXPECT_LT(line->endColor.a, line->startColor.a);
}

using FootballStadiumDrawingTest = DrawingTest;

// The whole match must stay within about 120 draws on a phone, so the stadium is drawn in a few merged pieces.
TEST_F(FootballStadiumDrawingTest, TheStadiumSeenFromTheMatchCameraTakesAFewDraws) {
    Spawn([](Node& scene) {
        AddFootballPitch(scene);
        AddFootballAimLine(scene);
    });
    auto& camera = SpawnWith<Camera>([](Camera& view) { view.fieldOfView = 58; });
    for (const Vec3& spot : {Vec3{0, 0, 20}, Vec3{30, 0, 50}, Vec3{-25, 0, -10}}) {
        const Vec3 eye = spot + Vec3{0, 15, -9};
        camera.GetNode().SetPose(eye, LookRotation(spot + Vec3{0, 0, 8} - eye));
        graphics.Draw();
        EXPECT_LE(graphics.stats.draws, 16) << spot.x << ", " << spot.z;
        EXPECT_LT(graphics.stats.triangles, 60000) << spot.x << ", " << spot.z;
    }
}

}  // namespace
