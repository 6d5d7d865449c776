/*
 * Runs the game's own tank templates on the test road, from creation through combat to their
 * return to the pool. The fixture registers them under the keys that the spawning code uses, and
 * its helpers create enemies and shots the way the tests need them, set up against the live
 * manager. Some tests only inspect fresh objects; the others call Play first and then step time
 * until a state is reached or a limit runs out. Pooling runs through all of it: a released object
 * must come back as the same node, in a fit state to be used again.
 */
#include "content/tank/tank_templates.h"

#include "content/effects/effects.h"
#include "content/screens/play_hud.h"
#include "content/tank/tank_enemy_rows.h"
#include "content/tank/tank_keys.h"
#include "content/tank/tank_soldier_animations.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "modes/round/ui_indicator.h"
#include "modes/round/ui_indicator_enemy_shoot.h"
#include "modes/shared/gun.h"
#include "modes/tank/tank_test.h"
#include "modes/tank/world/tank_effect.h"
#include "modes/tank/world/tank_enemy.h"
#include "modes/tank/world/tank_human_presentation.h"
#include "modes/tank/world/tank_mine.h"

namespace Tulvarin::TankMode::Testing {
namespace {

constexpr const char* enemyKeys[] = {tank_keys::soldier, tank_keys::bazooka, tank_keys::enemyTank, tank_keys::fortress};
constexpr const char* shotKeys[] = {tank_keys::shell, tank_keys::smallBullet, tank_keys::enemyShell};
constexpr const char* effectKeys[] = {tank_keys::muzzle, tank_keys::smallMuzzle, tank_keys::explosion,
                                      tank_keys::deathExplosion, tank_keys::fortressDeathExplosion};

// Where the aim's sweep and the level shots pass, above the ground.
constexpr float lowestShot = 0.35f, highestShot = 1.3f;

/// The test tank's road, with the game's own templates in place of the stand-ins.
class TankTemplatesTest : public TankTest {
protected:
    TankTemplatesTest() : TankTest(GameDifficultyType::Easy, /*standIns=*/false) {
        RegisterEffectTemplates(prefabs);  // a man's hit
        RegisterHudTemplates(prefabs);     // the warning's look
        RegisterTankTemplates(prefabs);
    }

    Node& Create(const char* key, Vec3 at = {}) {
        // Faces back along the road, towards the player's tank, as an oncoming enemy does.
        return prefabs.GetPrefab(key).Create(at, LookRotation(-axis::forward));
    }

    TankEnemy& SpawnEnemy(const char* key, float ahead) {
        // Measured from where the tank is now and in its own lane, so a shot fired straight ahead
        // meets the enemy. While the tank drives, the gap shrinks from this value.
        const Vec3 at = manager->lanes->Point(manager->motor->Lane(), manager->motor->Distance() + ahead);
        auto& enemy = Create(key, at).Get<TankEnemy>();
        enemy.Initialize(*manager, manager->motor->Lane(), TankEnemyMotion::Forward, 1);
        return enemy;
    }

    TankProjectile& Fire(const char* key, Vec3 from, Vec3 direction, float damage) {
        auto& shot = prefabs.GetPrefab(key).Create(from, LookRotation(direction)).Get<TankProjectile>();
        // The comparison goes through string_view to compare the text of the keys; two plain
        // pointers would compare addresses. Every key but the small bullet's gives a shell.
        const auto kind = key == std::string_view(tank_keys::smallBullet) ? TankProjectileKind::SmallBullet
                                                                          : TankProjectileKind::Shell;
        shot.Initialize(*manager, kind, direction, 60, damage, TankNode());
        return shot;
    }

    /// Released and taken again, it is the same object, which goes back at once.
    void ExpectReused(const char* key, const Node& used) {
        EXPECT_FALSE(used.IsActive()) << key;
        // Taking one straight after the release shows that the pool hands back the used node and
        // does not build another. It is destroyed at once so that the next test step finds the
        // pool as it was.
        Node& again = Create(key);
        EXPECT_EQ(&again, &used) << key;
        prefabs.GetPrefab(key).Destroy(again);
    }
};

TEST_F(TankTemplatesTest, EachKeyMakesItsOwnKindUnderItsOwnName) {
    for (const char* key : enemyKeys) {
        const Node& node = Create(key);
        EXPECT_EQ(node.Get<TankEnemy>().prefabName, key);
        EXPECT_EQ(node.layer, 3) << key << " is on the enemies' layer, for the missile";
        // The enemy's own collider, which blasts measure to, stands in the shots' way.
        const auto collider = node.Find<Collider>();
        ASSERT_TRUE(collider) << key;
        const Bounds bounds = collider->GetSolid().GetBounds();
        // Together the two limits make the collider span the whole band from 0.35 to 1.3, so a
        // level shot at any height within it is stopped.
        EXPECT_LE(bounds.min.y, lowestShot) << key;
        EXPECT_GE(bounds.max.y, highestShot) << key;
    }
    const Node& mine = Create(tank_keys::mine);
    EXPECT_EQ(mine.Get<TankMine>().prefabName, tank_keys::mine);
    // The search covers the children too, since a collider anywhere under the mine would get in
    // the way.
    EXPECT_THAT(mine.FindAllInChildren<Collider>(), testing::IsEmpty()) << "it would stop the shots and the aim";
    for (const char* key : shotKeys) EXPECT_EQ(Create(key).Get<TankProjectile>().prefabName, key);
    for (const char* key : effectKeys) {
        const auto& effect = Create(key).Get<TankEffect>();
        EXPECT_EQ(effect.prefabName, key);
        EXPECT_FALSE(effect.visual) << key << " would grow past its size for a long sound";
    }
    EXPECT_TRUE(Create(tank_keys::attackWarning).Find<UIIndicatorEnemyShoot>());
}

TEST_F(TankTemplatesTest, TheMensGraphHasTheStatesAndTimesThatTheirBodiesPlay) {
    const AnimationGraph& graph = *Create(tank_keys::bazooka).Get<TankHumanPresentation>().animator->graph;
    for (const char* parameter : {"Move X", "Move Y", "Shoot Speed", "Reload Speed"}) {
        EXPECT_NE(graph.FindParameter(parameter), AnimationGraph::none) << parameter;
    }
    const auto seconds = [&](const char* state) {
        const int index = graph.FindState(state);
        // A missing state gives 0 seconds, so the checks below fail with a plain number and no
        // state is looked up at a bad index.
        return index == AnimationGraph::none ? 0 : graph.States()[index].motions.front().clip->duration;
    };
    EXPECT_GT(seconds("Move Aim"), 0);
    EXPECT_EQ(graph.States()[graph.FindState("Move Normal")].motions.size(), 2) << "standing and running";
    EXPECT_NEAR(seconds("Shoot"), 0.83f, 1e-4f);
    EXPECT_NEAR(seconds("Reload"), 5.333f, 1e-3f);

    // A held stretch of the old clip holds the pose.
    const AnimationClip& shot = *graph.States()[graph.FindState("Shoot")].motions.front().clip;
    // Each pair is a time in the new clip and the time in the old one to show then. From 0 to 1
    // the pose of 0.2 s stands still; from 1 to 2 the shot runs on from 0.2 to 0.6 s. The last
    // pair sets the duration of 2.
    const AnimationClip held = tank_animations::Retimed(shot, {{0, 0.2f}, {1, 0.2f}, {2, 0.6f}});
    NodePose first, middle, last;
    for (const AnimationTrack& track : held.tracks) {
        // With fewer than two rotation keys a track cannot turn, so it could not show whether the
        // pose is held.
        if (track.rotations.size() < 2) continue;
        track.Sample(0, first);
        track.Sample(0.5f, middle);
        track.Sample(1, last);
        EXPECT_LT(Angle(first.rotation, middle.rotation), 1e-3f) << track.node;
    }
    EXPECT_FLOAT_EQ(held.duration, 2);
}

TEST_F(TankTemplatesTest, AShellKillsAManAndTwoAnEnemyTank) {
    Play();
    const TankEnemy& soldier = SpawnEnemy(tank_keys::soldier, 30);
    // This goes through the player's own weapon, while the later shells come from Fire and so do
    // not wait for a reload.
    ASSERT_TRUE(Weapons().TryFireShell());
    ASSERT_TRUE(RunUntil([&] { return !soldier.IsAlive(); }, 2));
    EXPECT_EQ(Score().Score(), tank_enemy_rows::soldier.score);
    // The man's death is a handover: the collider that shots hit is switched off as those of the
    // ragdoll are switched on.
    const TankHumanPresentation& body = *soldier.humanPresentation;
    EXPECT_TRUE(body.IsDying);
    EXPECT_FALSE(body.collidersToDisable.front()->IsEnabled());
    EXPECT_TRUE(body.Colliders.front()->IsEnabled()) << "the ragdoll takes over";

    TankEnemy& tank = SpawnEnemy(tank_keys::enemyTank, 40);
    const Vec3 muzzle = TankNode().Position() + Vec3{0, muzzleHeight, 2.5f};
    Fire(tank_keys::shell, muzzle, axis::forward, TankWeaponController::shellDamage);
    // Waiting for the first hit before firing again proves that one shell hurts the tank without
    // killing it.
    ASSERT_TRUE(RunUntil([&] { return tank.CurrentHealth() < tank_enemy_rows::tank.health; }, 2));
    EXPECT_TRUE(tank.IsAlive());
    // The position is taken afresh because the tank has driven on since the first shell was fired.
    Fire(tank_keys::shell, TankNode().Position() + Vec3{0, muzzleHeight, 2.5f}, axis::forward,
         TankWeaponController::shellDamage);
    ASSERT_TRUE(RunUntil([&] { return tank.IsWreck(); }, 2));
    EXPECT_EQ(Score().Score(), tank_enemy_rows::soldier.score + tank_enemy_rows::tank.score);
}

TEST_F(TankTemplatesTest, ABazookaWarnsAndItsRocketReachesTheTankInItsLane) {
    Node& area = AddElement(AddCanvas(world.SceneRoot(), "Canvas").GetNode(), "Markers");
    // The marker needs somewhere to be drawn: it is made from the registered templates inside this
    // area, and a camera stands behind the road to view it.
    area.Add<UIIndicator>([&](UIIndicator& markers) {
        markers.prefab = &prefabs;
        markers.t = RectOf(area);
    });
    world.CreateNode("Camera", {0, 5, -10}).Add<Camera>();
    Play();
    // With the tank standing still, only the enemy and its rocket move, so the waits below do not
    // depend on the driving speed.
    manager->motor->forwardSpeed = 0;
    const TankEnemy& bazooka = SpawnEnemy(tank_keys::bazooka, 30);

    ASSERT_TRUE(RunUntil([&] { return bazooka.ActiveWarning().IsShowing(); }, 4));
    // The marker is caught while the warning shows, so that the same one can be checked once the
    // rocket has hit.
    const auto markers = area.FindAllInChildren<UIIndicatorEnemyShoot>();
    ASSERT_EQ(markers.size(), 1);
    // No shot has left while the warning is up: the player sees it first and has time to react.
    EXPECT_EQ(bazooka.ShotsFired, 0);
    ASSERT_TRUE(RunUntil([&] { return manager->health->Current() < 100; }, 4));
    EXPECT_EQ(bazooka.ShotsFired, 1);
    // Exactly one rocket's damage is gone from the full 100, so the hit was neither doubled nor
    // softened.
    EXPECT_FLOAT_EQ(manager->health->Current(), 100 - tank_enemy_rows::bazooka.damage);
    EXPECT_FALSE(markers.front()->GetNode().IsActive()) << "back in its pool";
}

TEST_F(TankTemplatesTest, EachTemplateGoesBackToItsPoolAfterUse) {
    Play();
    manager->motor->forwardSpeed = 0;
    for (const char* key : enemyKeys) {
        TankEnemy& enemy = SpawnEnemy(key, 60);
        // Released alive, without a death, which covers the way back to the pool for enemies that
        // are not killed.
        enemy.Release();
        ExpectReused(key, enemy.GetNode());
    }
    // A man killed by a bullet lies for a while, then fades and is gone.
    const TankEnemy& bazooka = SpawnEnemy(tank_keys::bazooka, 20);
    Fire(tank_keys::smallBullet, TankNode().Position() + Vec3{0, muzzleHeight, 2.5f}, axis::forward, 100);
    ASSERT_TRUE(RunUntil([&] { return !bazooka.IsAlive(); }, 1));
    // Death and return are waited for apart: he must die within a second of the shot, yet the body
    // may stay rented for up to 8 more.
    ASSERT_TRUE(RunUntil([&] { return !bazooka.IsRented(); }, 8));
    ExpectReused(tank_keys::bazooka, bazooka.GetNode());

    auto& mine = Create(tank_keys::mine, {0, 0, 40}).Get<TankMine>();
    mine.Release();
    ExpectReused(tank_keys::mine, mine.GetNode());

    for (const char* key : shotKeys) {
        // Fired upwards from 30 metres above the road, it has nothing to hit, so it must end its
        // flight by itself.
        const TankProjectile& shot = Fire(key, {0, 30, 0}, axis::up, 1);
        ASSERT_TRUE(RunUntil([&] { return !shot.IsRented(); }, 6)) << key;
        ExpectReused(key, shot.GetNode());
    }
    for (const char* key : effectKeys) {
        const TankEffect& effect = Create(key, {0, 1, 20}).Get<TankEffect>();
        // Nothing releases the effect here; it has to run out and go back unaided.
        ASSERT_TRUE(RunUntil([&] { return !effect.IsRented(); }, 6)) << key;
        ExpectReused(key, effect.GetNode());
    }
}

TEST_F(TankTemplatesTest, AManKilledOverAndOverKeepsHisGunItsOwnSize) {
    // His body scales what hangs from it: a gun thrown from it and taken back must not grow each time, or it sinks
    // into the road and is flung from it.
    Play();
    manager->motor->forwardSpeed = 0;
    std::optional<Vec3> firstSize;
    for (int death = 0; death < 4; ++death) {
        const TankEnemy& bazooka = SpawnEnemy(tank_keys::bazooka, 20);
        const Collider& gun = *bazooka.humanPresentation->gun->GetNode().Find<Collider>();
        // Measured on the fresh enemy before the shot, while he still holds the gun, so each
        // reading is taken in the same state.
        const Vec3 size = gun.WorldBounds().Size();
        if (!firstSize) firstSize = size;
        // Each life is compared with the first, not the one before, so small growth adds up: 1% a
        // death would be about 3% by the fourth life.
        EXPECT_NEAR(Length(size - *firstSize), 0, 1e-3f) << "after " << death << " deaths";
        Fire(tank_keys::smallBullet, TankNode().Position() + Vec3{0, muzzleHeight, 2.5f}, axis::forward, 100);
        // He must be back in the pool before the next turn, or the next spawn would be a different
        // man whose gun was never thrown.
        ASSERT_TRUE(RunUntil([&] { return !bazooka.IsRented(); }, 9));
    }
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
