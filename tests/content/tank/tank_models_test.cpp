/*
 * Builds the tank mode's models in a bare test world and holds them to their sizes, muzzle heights
 * and triangle budgets. Measure gathers what the active renderers under a node would draw, and the
 * other helpers judge its result. The order matters for models that break: the intact part is
 * measured first, then hidden, and ExpectWreck compares the pieces with those earlier bounds. It
 * leaves the wreck shown, which is what lets a ruin's budget be measured afterwards.
 */
#include "content/tank/models/tank_models.h"

#include "content/people/soldier_clips.h"
#include "content/tank/models/tank_people.h"
#include "engine/physics/collider.h"
#include "support/world_test.h"

namespace {

struct Drawn {
    Bounds bounds;
    int nearTriangles = 0;
    int farTriangles = 0;
};

/// What the active renderers under the node draw, near and far, in world space.
Drawn Measure(const Node& node) {
    Drawn drawn;
    for (const Handle<MeshRenderer>& renderer : node.FindAllInChildren<MeshRenderer>()) {
        // Hidden parts must not count, or a model's wreck would add to the size and triangles of
        // its intact form.
        if (!renderer->GetNode().IsActive()) continue;
        drawn.bounds.Include(renderer->WorldBounds());
        drawn.nearTriangles += renderer->mesh.TriangleCount();
        // A renderer without a far mesh is drawn with its near one at a distance too, so its full
        // count goes into both sums.
        drawn.farTriangles += (renderer->farMesh ? renderer->farMesh : renderer->mesh).TriangleCount();
    }
    return drawn;
}

class TankModelsTest : public WorldTest {
protected:
    Node& root = world.CreateNode("Model");

    static void ExpectNear(float measured, float expected, const char* what) {
        // The tolerance is a tenth of the expected value, which must therefore be positive: 2
        // metres passes from 1.8 to 2.2.
        EXPECT_NEAR(measured, expected, expected * 0.1f) << what;
    }

    /// Hidden, and once shown every piece is a body with a collider, near where the intact model stood.
    static void ExpectWreck(const TankWreckParts& wreck, const Bounds& intact, int pieces) {
        ASSERT_TRUE(wreck.root);
        EXPECT_FALSE(wreck.root->IsActiveSelf());
        ASSERT_EQ(std::ssize(wreck.pieces), pieces);
        // Measure skips inactive renderers, so the pieces would have no bounds to check until the
        // root is shown.
        wreck.root->SetActive(true);
        // Half a metre more in each dimension, a quarter on each side, lets pieces stick out a
        // little from the intact outline.
        const Bounds grown = Bounds::Around(intact.Center(), intact.Size() + Vec3{0.5f});
        for (const Handle<RigidBody>& piece : wreck.pieces) {
            ASSERT_TRUE(piece);
            EXPECT_GT(piece->mass, 10);
            EXPECT_TRUE(piece->GetNode().Find<Collider>());
            const Bounds drawn = Measure(piece->GetNode()).bounds;
            EXPECT_TRUE(grown.Contains(drawn.min) && grown.Contains(drawn.max)) << piece->GetNode().name;
            EXPECT_TRUE(drawn.Contains(piece->GetNode().Position())) << "modelled about its middle";
        }
    }

    static void ExpectBudget(const Drawn& drawn, int nearBudget, int farBudget, const char* what) {
        EXPECT_LE(drawn.nearTriangles, nearBudget) << what;
        EXPECT_LE(drawn.farTriangles, farBudget) << what;
        // Strictly fewer, so at least one renderer needs a lighter far mesh; a model with none
        // gives equal sums and fails. So does a hidden one, with zero for both.
        EXPECT_LT(drawn.farTriangles, drawn.nearTriangles) << what;
    }
};

TEST_F(TankModelsTest, ThePlayersTankHasItsSizeAndMuzzlesThatTheLevelShotsCanUse) {
    const PlayerTankParts tank = BuildPlayerTankModel(root);
    ASSERT_TRUE(tank.body && tank.intact && tank.turret && tank.cannon && tank.cannonMuzzle && tank.explosionPoint);
    ASSERT_EQ(tank.gunMuzzles.size(), 2);
    EXPECT_EQ(tank.trackEnds.size(), 2);

    const Drawn intact = Measure(*tank.intact);
    ExpectNear(intact.bounds.Size().x, playerTankSize.x, "width");
    // Only the hull's own renderer is measured here, since the bounds of the whole intact model
    // also take in the cannon that reaches out in front.
    ExpectNear(tank.intact->Get<MeshRenderer>().WorldBounds().Size().z, playerTankSize.z, "hull's length");
    ExpectBudget(intact, 1400, 500, "intact");

    // The aim sweeps from the turret and the shots fly level: all must pass over a mine and hit a man.
    for (const Handle<Node>& muzzle : {tank.cannonMuzzle, tank.gunMuzzles[0], tank.gunMuzzles[1], tank.turret}) {
        EXPECT_GT(muzzle->Position().y, 0.35f) << muzzle->name;
        EXPECT_LT(muzzle->Position().y, 1.3f) << muzzle->name;
    }
    // The muzzle may lie up to 5 cm behind the foremost drawn point; further back, a shell would
    // appear inside the barrel.
    EXPECT_GT(tank.cannonMuzzle->Position().z, intact.bounds.max.z - 0.05f) << "at the cannon's tip";
    EXPECT_LT(tank.gunMuzzles[0]->Position().x, 0);
    EXPECT_GT(tank.gunMuzzles[1]->Position().x, 0);

    // Turning the turret takes the cannon and the guns with it.
    tank.turret->SetLocalRotation(Euler(0, 40, 0));
    // The direction from turret to muzzle shows that the cannon swings round the turret, and the
    // gun's forward axis shows that it turns as well as moves.
    EXPECT_NEAR(YawOf(tank.cannonMuzzle->Position() - tank.turret->Position()), 40, 1);
    EXPECT_NEAR(YawOf(tank.gunMuzzles[1]->Forward()), 40, 1);

    tank.intact->SetActive(false);
    // These bounds date from before the turret was turned, so the wreck is compared with the tank
    // facing straight ahead.
    ExpectWreck(tank.wreck, intact.bounds, 4);
    ExpectBudget(Measure(*tank.wreck.root), 1400, 500, "wreck");
}

TEST_F(TankModelsTest, EnemyTanksAndFortressesHaveTheirWidthsAndBreak) {
    const EnemyTankParts tank = BuildEnemyTankModel(root);
    ASSERT_TRUE(tank.body && tank.intact && tank.cannon && tank.muzzle);
    const Drawn intactTank = Measure(*tank.intact);
    // The constant is measured from the middle to one side, so the drawn width is halved before
    // the comparison.
    ExpectNear(intactTank.bounds.Size().x / 2, enemyTankHalfWidth, "tank's half width");
    EXPECT_GT(tank.muzzle->Position().z, intactTank.bounds.max.z - 0.05f);
    EXPECT_GT(tank.muzzle->Position().y, 0.35f);
    ExpectBudget(intactTank, 700, 300, "enemy tank");
    tank.intact->SetActive(false);
    ExpectWreck(tank.wreck, intactTank.bounds, 3);

    // Set 20 metres aside, which is why the muzzle check below starts from the drawn centre and
    // not from the origin.
    const EnemyFortressParts fortress = BuildEnemyFortressModel(root.AddChild("Fortress", {20, 0, 0}));
    ASSERT_TRUE(fortress.intact && fortress.cannon && fortress.muzzle);
    const Drawn intactFortress = Measure(*fortress.intact);
    ExpectNear(intactFortress.bounds.Size().x / 2, enemyFortressHalfWidth, "fortress's half width");
    EXPECT_GT(fortress.muzzle->Position().z, intactFortress.bounds.Center().z + enemyFortressHalfWidth);
    ExpectBudget(intactFortress, 1200, 800, "fortress");
    fortress.intact->SetActive(false);
    ExpectWreck(fortress.wreck, intactFortress.bounds, 5);
    ExpectBudget(Measure(*fortress.wreck.root), 1300, 900, "ruin");
}

TEST_F(TankModelsTest, TheMineAndTheShotsAreSmallAndCheap) {
    const struct {
        const char* name;
        void (*build)(Node&);
        float longest;  // metres
        int budget;
    } cases[] = {
        {"mine", BuildMineModel, 1.7f, 300},
        {"shell", BuildTankShellModel, 1.7f, 40},
        {"small bullet", BuildTankSmallBulletModel, 1.0f, 40},
        {"enemy shell", BuildEnemyShellModel, 1.5f, 40},
    };
    for (const auto& [name, build, longest, budget] : cases) {
        // Each model is spawned on a node of its own, so the bounds and triangles of one case do
        // not add to the next.
        const Drawn drawn = Measure(Spawn(build));
        const Vec3 size = drawn.bounds.Size();
        // The lower bound catches a builder that draws nothing or only a sliver, which would pass
        // both upper limits.
        EXPECT_GT(size.x, 0.1f) << name;
        EXPECT_LT(std::max({size.x, size.y, size.z}), longest) << name;
        EXPECT_LE(drawn.nearTriangles, budget) << name;
    }
}

TEST_F(TankModelsTest, TheMenOnFootAreTheFortresssHumansWithTheirOwnGear) {
    const Person soldier = AddTankSoldierModel(root, animations::Enemy());
    const TankBazookaModel bazooka = AddTankBazookaModel(root.AddChild("Bazooka"), animations::Enemy());
    EXPECT_EQ(soldier.scale, fortressScale);
    EXPECT_EQ(bazooka.person.scale, fortressScale);
    ASSERT_TRUE(bazooka.loadedRocket);
    // Hanging from the muzzle, the loaded rocket follows the weapon through the man's animations
    // without code to move it.
    EXPECT_EQ(bazooka.loadedRocket->Parent(), bazooka.person.muzzle.Get());
    for (const Person* person : {&soldier, &bazooka.person}) {
        EXPECT_LE(person->renderer->mesh.TriangleCount(), 1500);
        EXPECT_LT(person->renderer->farMesh.TriangleCount(), person->renderer->mesh.TriangleCount());
    }
    // The addresses of the mesh data are compared, not the contents: two men sharing one mesh
    // would give the same address.
    EXPECT_NE(&soldier.renderer->mesh.Data(), &bazooka.person.renderer->mesh.Data()) << "each in his own outfit";
}

}  // namespace
