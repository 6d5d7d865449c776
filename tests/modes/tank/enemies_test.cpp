/*
 * Runs the four enemy kinds against the player's tank and checks how they are hit, die, attack,
 * move and return to their pools. The fixture registers a pooled template per kind, then starts a
 * run; SpawnEnemy takes an enemy from its pool, places it ahead of the tank and initialises it.
 * Most tests then advance simulated time and read health, score, shot counters and a shared call
 * log into which doubles and effects write. Many expected times follow from the tank's 8 m/s and a
 * soldier's 4 m/s, so tests about attack cycles first stop the tank to keep the distance fixed.
 */
#include <limits>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/variables/variable_so.h"
#include "modes/round/ui_indicator.h"
#include "modes/shared/gun.h"
#include "modes/shared/missile.h"
#include "modes/tank/hud/tank_attack_warning.h"
#include "modes/tank/tank_test.h"
#include "modes/tank/world/tank_enemy.h"
#include "modes/tank/world/tank_human_presentation.h"

namespace Tulvarin::TankMode::Testing {
namespace {

using testing::Contains;
using testing::Not;

/// A breakable model that says what it was told.
struct WreckDouble final : Component, ITankWreck {
    Calls* calls = nullptr;
    void ResetPieces() override { calls->push_back("pieces reset"); }
    // Logs only the distance along the road, to one decimal, which is enough to tell which point a
    // wreck was broken around.
    void Break(Vec3 around) override { calls->push_back(fmt::format("break at {:.1f}", around.z)); }
    void Push(Vec3 direction) override {
        calls->push_back(fmt::format("pushed {:.1f} {:.1f}", direction.x, direction.z));
    }
};

/// The tank of the road's test fixture, with the four kinds of enemy in their pools. On foot: 10 points, with a body
/// whose ragdoll is one hip and whose gun flies; an enemy tank: 25 points, 200 health, a hull and a turret; a
/// fortress: 40 and 400.
class TankEnemiesTest : public TankTest {
protected:
    // The templates go in before Play, so the pools are known by the time the run starts.
    TankEnemiesTest() {
        prefabs.Add("Tank Fortress Death Explosion", [](Node&) {}, Pooling::On);
        for (const char* key : {"Bullet Hit Enemy Default", "Bullet Hit Enemy", "Bullet Hit Enemy Fun"}) {
            // Building an effect logs its key; the violence test counts these entries to see which
            // effect was chosen.
            prefabs.Add(key, [this, key](Node&) { calls.push_back(key); }, Pooling::On);
        }
        AddEnemyTemplate("Tank Soldier", TankEnemyKind::Soldier, 10, 100);
        AddEnemyTemplate("Tank Bazooka", TankEnemyKind::Bazooka, 10, 100);
        AddEnemyTemplate("Tank Enemy", TankEnemyKind::Tank, 25, 200);
        AddEnemyTemplate("Tank Fortress", TankEnemyKind::Fortress, 40, 400);
        Play();
    }

    void AddEnemyTemplate(const char* key, TankEnemyKind kind, int score, float health) {
        // The lambda runs later and holds the bare key pointer, so keys must outlive the template.
        // String literals do.
        prefabs.Add(key, [=, this](Node& node) { BuildEnemy(node, key, kind, score, health); }, Pooling::On);
    }

    void BuildEnemy(Node& node, const char* key, TankEnemyKind kind, int score, float health) {
        const bool onFoot = kind == TankEnemyKind::Soldier || kind == TankEnemyKind::Bazooka;
        // The box that can be hit while the enemy lives. Half its depth, 0.3 m for a man and 2 m
        // for a vehicle, enters the collision times in the tests below.
        auto& living = AddBoxCollider(node, onFoot ? Vec3{0.6f, 1.8f, 0.6f} : Vec3{2.4f, 2, 4}, {0, 1, 0});
        // Parts that a kind lacks stay empty handles and are passed on as such: men have no wreck,
        // vehicles no presentation, and only the enemy tank has a hull and turret.
        Handle<TankHumanPresentation> presentation;
        Handle<ITankWreck> wreck;
        Handle<Node> intact;
        Handle<Node> destroyed;
        Handle<Node> hull;
        Handle<Node> turret;
        Handle<Animator> animator;
        if (onFoot) {
            Node& figure = node.AddChild("Body");
            Node& hips = figure.AddChild("Hips", {0, 1, 0});
            // The whole ragdoll is this one 10 kg hip, which keeps the velocity expected after a
            // hit easy to work out.
            auto& hipBody = AddKinematicBody(hips, 10);
            auto& hipCollider = AddBoxCollider(hips, {0.4f, 0.4f, 0.3f});
            Node& hand = hips.AddChild("Chest", {0, 0.4f, 0}).AddChild("Hand", {0.3f, -0.2f, 0.3f});
            Node& rifle = hand.AddChild("Rifle");
            // The rifle has a body of its own, so that it can come loose from the hand when the
            // man dies.
            auto& gun = rifle.Add<Gun>([&](Gun& g) {
                g.t = rifle;
                g.rb = AddKinematicBody(rifle);
            });
            Node& rocket = rifle.AddChild("Rocket");
            animator = figure.Add<Animator>([&](Animator& a) { a.graph = &soldierGraph; });
            presentation = node.Add<TankHumanPresentation>([&](TankHumanPresentation& p) {
                p.animator = animator;
                p.animateReload = kind == TankEnemyKind::Bazooka;
                p.gun = gun;
                p.rbs = {hipBody};
                p.forceRB = hipBody;
                // Two sets of colliders trade places at death: the ragdoll's go on and the living
                // box goes off. A reused man needs the opposite swap.
                p.Colliders = {hipCollider};
                p.collidersToDisable = {living};
                p.loadedRocket = rocket;
                p.prefab = &prefabs;
                p.violentEffect = &violence;
            });
        } else {
            if (kind == TankEnemyKind::Tank) {
                hull = node.AddChild("Hull");
                // The turret is a child of the hull, so it turns along with it and has to turn
                // back to keep facing the tank.
                turret = hull->AddChild("Turret", {0, 1.5f, 0});
            }
            intact = node.AddChild("Intact");
            destroyed = node.AddChild("Destroyed");
            // Only vehicles have a wreck, and its double reports into the same log as the effects.
            wreck = node.Add<WreckDouble>([&](WreckDouble& w) { w.calls = &calls; });
        }
        node.Add<TankEnemy>([&](TankEnemy& e) {
            e.prefab = &prefabs;
            e.prefabName = key;
            e.kind = kind;
            e.score = score;
            e.maximumHealth = health;
            e.humanPresentation = presentation;
            e.animator = animator;
            e.destructionPhysics = wreck;
            e.intactModel = intact;
            e.destroyedModel = destroyed;
            e.body = hull;
            e.cannon = turret;
        });
    }

    /// Facing the tank, `ahead` metres in front of it.
    TankEnemy& SpawnEnemy(const char* key, int lane, float ahead, TankEnemyMotion motion = TankEnemyMotion::Forward) {
        // The distance is measured from where the tank is now, so an enemy spawned mid-run still
        // starts `ahead` metres away.
        const Vec3 at = manager->lanes->Point(lane, manager->motor->Distance() + ahead);
        auto& enemy = prefabs.GetPrefab(key).Create(at, LookRotation(-axis::forward)).Get<TankEnemy>();
        // Needed on each spawn, since the pool may hand back an enemy with the state of its last
        // life.
        enemy.Initialize(*manager, lane, motion, 1);
        return enemy;
    }

    void StopTheTank() const { manager->motor->forwardSpeed = 0; }
    float TankHealth() const { return manager->health->Current(); }
    // Leaves the three optional vectors empty, for tests where only the kind and the damage
    // matter. The result tells whether the hit counted.
    static bool Shoot(TankEnemy& enemy, TankProjectileKind kind, float damage = 150) {
        return enemy.Hit(kind, damage, std::nullopt, std::nullopt, std::nullopt);
    }

    IntSO violence{"Violence", 1};
    // Declared before the graph, which points to it. One still pose serves all states, because the
    // tests read which state is playing and not how it looks.
    const AnimationClip pose{1, true, {{.node = "Chest", .rotations = {Quat{}}}}};
    const AnimationGraph soldierGraph{{
        {.name = "Move Normal",
         .blend = {{-1, &pose, 0}, {1, &pose, 0}, {-1, &pose, 2}, {1, &pose, 2}},
         .blendParameter = "Move X",
         .blendParameterY = "Move Y"},
        {.name = "Move Aim", .clip = &pose},
        {.name = "Shoot", .clip = &pose, .speedParameter = "Shoot Speed"},
        {.name = "Reload", .clip = &pose, .speedParameter = "Reload Speed"},
    }};
};

TEST_F(TankEnemiesTest, TheCannonsShellKillsAManAheadAndScoresHisPoints) {
    const TankEnemy& soldier = SpawnEnemy("Tank Soldier", 1, 30);
    const TankHumanPresentation& body = *soldier.humanPresentation;
    ASSERT_TRUE(Weapons().TryFireShell());
    // A soldier has 100 health and the shell deals 150, so one hit is enough.
    ASSERT_TRUE(RunUntil([&] { return !soldier.IsAlive(); }, 1));

    EXPECT_EQ(Score().Score(), 10);
    EXPECT_EQ(Score().Kills(), 1);
    EXPECT_EQ(Score().SoldierKills(), 1);
    EXPECT_TRUE(body.IsDying);
    EXPECT_EQ(body.LastDeathCause, TankDeathCause::Explosion);
    EXPECT_TRUE(soldier.IsRented());  // until the corpse is gone
}

TEST_F(TankEnemiesTest, AnEnemyTankTakesTwoShellsShrugsOffBulletsAndLeavesAWreckWithAnExplosion) {
    TankEnemy& tank = SpawnEnemy("Tank Enemy", 0, 30);
    // Even a bullet of 1000 against 200 health is refused: the armour goes by the kind of
    // projectile, not by its damage.
    EXPECT_FALSE(Shoot(tank, TankProjectileKind::SmallBullet, 1000));
    EXPECT_FLOAT_EQ(tank.CurrentHealth(), 200);

    EXPECT_TRUE(Shoot(tank, TankProjectileKind::Shell));
    EXPECT_FLOAT_EQ(tank.CurrentHealth(), 50);
    EXPECT_EQ(Score().Kills(), 0);

    // The last argument is the blast's centre, on which the model breaks. At 29 it differs from
    // the tank's own 30, so the log shows which of the two was used.
    EXPECT_TRUE(tank.Hit(TankProjectileKind::Shell, 150, std::nullopt, std::nullopt, Vec3{0, 0, 29}));
    EXPECT_FALSE(tank.IsAlive());
    EXPECT_TRUE(tank.IsWreck());
    EXPECT_EQ(Score().Score(), 25);
    EXPECT_EQ(Score().TankKills(), 1);
    EXPECT_THAT(calls, Contains("break at 29.0"));
    EXPECT_FALSE(tank.intactModel->IsActiveSelf());
    EXPECT_TRUE(tank.destroyedModel->IsActiveSelf());
    // A wreck takes no more hits, so a kill can't be scored twice.
    EXPECT_FALSE(Shoot(tank, TankProjectileKind::Shell));
    EXPECT_EQ(Score().Kills(), 1);

    // A wreck goes when it falls 25 m behind.
    RunFor((30 + 25) / 8.0 - 0.2);
    EXPECT_TRUE(tank.IsRented());
    // 55 m at 8 m/s take 6.875 s; the checks stand 0.2 s to either side.
    RunFor(0.4);
    EXPECT_FALSE(tank.IsRented());
}

TEST_F(TankEnemiesTest, TheTankShovesATanksWreckAsideOnceButDrivesThroughAFortresssAndNeitherHurts) {
    TankEnemy& tank = SpawnEnemy("Tank Enemy", 1, 12);
    TankEnemy& fortress = SpawnEnemy("Tank Fortress", 1, 30);
    tank.GetNode().SetPosition(tank.GetNode().Position() + Vec3{0.5f, 0, 0});  // a little right of the tank
    // Both are wrecked before the tank moves, so what it meets on the way are wrecks and not
    // living enemies.
    for (TankEnemy* enemy : {&tank, &fortress}) {
        ASSERT_TRUE(Shoot(*enemy, TankProjectileKind::Shell, 1000));
        ASSERT_TRUE(enemy->IsWreck());
    }
    ASSERT_TRUE(RunUntil([&] { return !fortress.IsRented(); }, 8));
    EXPECT_EQ(std::ranges::count(calls, "pushed 1.2 2.5"), 1);
    // One push in total, so the fortress's wreck was passed without any and the enemy tank's
    // wasn't shoved again on later frames.
    EXPECT_EQ(std::ranges::count_if(calls, [](const std::string& call) { return call.starts_with("pushed"); }), 1);
    // Touching a wreck isn't ramming: a living enemy tank in the same place would end the run.
    EXPECT_FLOAT_EQ(TankHealth(), 100);
    EXPECT_TRUE(manager->IsPlaying());
}

TEST_F(TankEnemiesTest, ABulletKillsAManOnFootOutrightButNothingIsHitOutsidePlay) {
    TankEnemy& soldier = SpawnEnemy("Tank Soldier", 0, 30);
    TankEnemy& bazooka = SpawnEnemy("Tank Bazooka", 2, 30);
    // A damage of 1 against 100 health kills, because for a man on foot the bullet itself decides
    // and not the number.
    EXPECT_TRUE(soldier.Hit(TankProjectileKind::SmallBullet, 1, std::nullopt, Vec3{0, 0, 1}, std::nullopt));
    EXPECT_EQ(soldier.humanPresentation->LastDeathCause, TankDeathCause::SmallBullet);
    // The 10 kg hip takes a tenth of 50 × (forward + 0.2 up) as a ragdoll body, and 50 × forward with no lift besides.
    EXPECT_THAT(soldier.humanPresentation->rbs[0]->Velocity(), IsNear(Vec3{0, 0.1f, 5.5f}, 1e-3f));
    EXPECT_FALSE(Shoot(soldier, TankProjectileKind::SmallBullet));  // already dead
    EXPECT_EQ(Score().Kills(), 1);

    // Even one whose maximum lies below the 1 that every enemy starts with.
    TankEnemy& frail = SpawnEnemy("Tank Soldier", 1, 40);
    frail.maximumHealth = 0.5f;
    // Health is set from the maximum during Initialize, so the lowered value needs a second call.
    // 0.5 is raised to 1, and a bullet of 0.1 still kills.
    frail.Initialize(*manager, 1, TankEnemyMotion::Forward, 1);
    EXPECT_FLOAT_EQ(frail.CurrentHealth(), 1);
    EXPECT_TRUE(Shoot(frail, TankProjectileKind::SmallBullet, 0.1f));
    EXPECT_FALSE(frail.IsAlive());

    manager->EndGame("test", 0);
    // The same shell would have killed him a moment before; after the run ends it is refused and
    // he keeps his life.
    EXPECT_FALSE(Shoot(bazooka, TankProjectileKind::Shell));
    EXPECT_TRUE(bazooka.IsAlive());
}

TEST_F(TankEnemiesTest, AMissilesBlastKillsTheFortressInItsReachWhoseDeathBlastKillsTheMenBesideIt) {
    TankEnemy& fortress = SpawnEnemy("Tank Fortress", 0, 30);
    const TankEnemy& beside = SpawnEnemy("Tank Soldier", 0, 31.5f);  // within half the 4 m lane spacing
    const TankEnemy& further = SpawnEnemy("Tank Soldier", 1, 30);    // 4 m off
    const TankEnemy& outOfReach = SpawnEnemy("Tank Enemy", 2, 40);   // beyond the missile's 5 m
    // The missile goes off 1 m beyond the fortress, so a break at 31.0 can only come from the
    // blast's centre and not from the fortress's position of 30.
    world.CreateNode("Missile").Add<Missile>().Initialize(fortress.AimPoint() + Vec3{0, 0, 1}, 0, {});
    RunFrames(1);

    EXPECT_FALSE(fortress.IsAlive());
    EXPECT_THAT(calls, Contains("break at 31.0"));  // around the blast's centre
    EXPECT_FALSE(beside.IsAlive());
    EXPECT_EQ(beside.humanPresentation->LastDeathCause, TankDeathCause::Explosion);
    EXPECT_FALSE(further.IsAlive());  // the missile's own reach is 5 m
    EXPECT_TRUE(outOfReach.IsAlive());
    // 40 for the fortress and 10 for each of the two men: kills by blast score like those by
    // direct hits.
    EXPECT_EQ(Score().Score(), 40 + 10 + 10);
    EXPECT_EQ(Score().Kills(), 3);
}

TEST_F(TankEnemiesTest, TheTanksOwnDeathBlastKillsAndScoresTheMenBesideIt) {
    const TankEnemy& beside = SpawnEnemy("Tank Bazooka", 1, 1.5f);  // within half the 4 m lane spacing
    const TankEnemy& aside = SpawnEnemy("Tank Soldier", 0, 0);      // a lane off
    const TankEnemy& tank = SpawnEnemy("Tank Enemy", 1, 1);         // a blast is for men on foot

    // No frame runs between the spawns and this blow, so the enemy tank 1 m ahead has had no
    // chance to be rammed.
    manager->health->Damage(10000, /*hitFeedback=*/true, /*resetStreak=*/true);
    EXPECT_EQ(manager->State(), TankGameState::Ended);
    EXPECT_FALSE(beside.IsAlive());
    EXPECT_EQ(beside.humanPresentation->LastDeathCause, TankDeathCause::Explosion);
    EXPECT_TRUE(aside.IsAlive());
    EXPECT_TRUE(tank.IsAlive());
    // The run has ended by now and shells would be refused, yet the man caught in the blast
    // counts. Changing the order of the tank's death and the end of the run could lose these
    // points.
    EXPECT_EQ(Score().Score(), 10);
    EXPECT_EQ(Score().SoldierKills(), 1);
}

TEST_F(TankEnemiesTest, AManWhoGetsPastCostsHisEscapeDamageButNotTheStreakWhileATankBehindCostsNothing) {
    Score().CannonHit();
    // Compared again after the escape, whose damage must leave the streak as it is.
    const int ring = Score().Ring();
    const TankEnemy& soldier = SpawnEnemy("Tank Soldier", 0, 2);
    const TankEnemy& tank = SpawnEnemy("Tank Enemy", 2, 2);
    // The tank closes at 8 m/s, the man at 4 more; the enemy tank stops to engage.
    RunFor(7 / 12.0 - 0.05);
    EXPECT_TRUE(soldier.IsRented());
    EXPECT_FLOAT_EQ(TankHealth(), 100);
    // Closing at 12 m/s, the man covers 7 m in about 0.58 s: the 2 m up to the tank and 5 m beyond
    // it. Only then does he count as escaped and cost 3 health.
    RunFor(0.1);
    EXPECT_FALSE(soldier.IsRented());
    EXPECT_FLOAT_EQ(TankHealth(), 97);
    EXPECT_THAT(calls, Contains("Tank Soldier Escape at 1"));
    EXPECT_EQ(Score().Ring(), ring);
    EXPECT_EQ(Score().Kills(), 0);

    // Left behind, the enemy tank goes back to its pool without a charge.
    EXPECT_TRUE(RunUntil([&] { return !tank.IsRented(); }, 2));
    EXPECT_FLOAT_EQ(TankHealth(), 97);
}

TEST_F(TankEnemiesTest, RammingATankEndsTheRunWithoutScoreAndLeavesItsWreck) {
    const TankEnemy& tank = SpawnEnemy("Tank Enemy", 1, 10);
    // It stands to engage; the boxes meet when the gap is 2 + 2.2 m.
    RunFor((10 - 4.2) / 8 - 0.05);
    EXPECT_TRUE(tank.IsAlive());
    // The boxes meet after 5.8 m at 8 m/s, 0.725 s, which lies between the two checks.
    RunFor(0.1);
    EXPECT_FALSE(tank.IsAlive());
    EXPECT_TRUE(tank.IsWreck());
    EXPECT_LE(TankHealth(), 0);
    EXPECT_EQ(manager->State(), TankGameState::Ended);
    // Ramming destroys the enemy tank too, but a kill that ends the run earns nothing.
    EXPECT_EQ(Score().Score(), 0);
    EXPECT_EQ(Score().Kills(), 0);
    EXPECT_THAT(calls, Contains(testing::StartsWith("break at")));
}

TEST_F(TankEnemiesTest, ARunOverManScoresFallsAsARagdollFadesInHisLastSecondAndGoesBackToHisPool) {
    const TankEnemy& soldier = SpawnEnemy("Tank Soldier", 1, 10);
    const TankHumanPresentation& body = *soldier.humanPresentation;
    // Closing at 12 m/s, the boxes meet when the gap is 0.3 + 2.2 m.
    ASSERT_TRUE(RunUntil([&] { return !soldier.IsAlive(); }, 1));
    // 7.5 m at 12 m/s take 0.625 s, with two frames of 1/60 s added for the clock's start.
    EXPECT_NEAR(clock.Seconds(), 2 / 60.0 + 7.5 / 12, 0.05);
    EXPECT_EQ(Score().Score(), 10);
    EXPECT_EQ(Score().SoldierKills(), 1);
    EXPECT_FLOAT_EQ(TankHealth(), 100);
    EXPECT_EQ(body.LastDeathCause, TankDeathCause::RunOver);
    EXPECT_FALSE(body.collidersToDisable[0]->IsEnabled());
    EXPECT_TRUE(body.Colliders[0]->IsEnabled());
    EXPECT_GT(body.rbs[0]->Velocity().z, 0);  // pushed down the road, the way the tank drives
    // The rifle has left the hand but stays under the enemy's node, so it goes back to the pool
    // together with him.
    EXPECT_EQ(body.gun->GetNode().Parent(), &soldier.GetNode());

    // The corpse lasts 5 s and fades during the last one: still solid at 3.9 s, half faded at 4.5
    // s, gone at 5.1 s.
    RunFor(3.9);
    EXPECT_FLOAT_EQ(body.FadeAlpha(), 1);
    RunFor(0.6);
    EXPECT_NEAR(body.FadeAlpha(), 0.5f, 0.05f);
    EXPECT_TRUE(soldier.IsRented());
    RunFor(0.6);
    EXPECT_FALSE(soldier.IsRented());
}

TEST_F(TankEnemiesTest, AFortressWarnsTwoSecondsInRangeAndFiresAtTheWarningsEndEveryFiveSeconds) {
    StopTheTank();
    const TankEnemy& fortress = SpawnEnemy("Tank Fortress", 0, 30);
    // 2 s of first delay, 1 s of warning; then 4 s of interval and 1 s of warning again. Each step of the cycle
    // begins on the frame after the one before ends.
    RunFor(2.95);
    EXPECT_EQ(fortress.ShotsFired, 0);
    // The shot falls due at about 3 s, between the checks at 2.95 and 3.05.
    RunFor(0.1);
    EXPECT_EQ(fortress.ShotsFired, 1);
    EXPECT_EQ(Flying(), 1);
    // Its 24 m/s shell meets the standing tank about 30 m away.
    RunFor(1.4);
    // 30 m at 24 m/s take 1.25 s. One shell costs 15 of the 100.
    EXPECT_FLOAT_EQ(TankHealth(), 85);
    RunFor(3.5);
    EXPECT_EQ(fortress.ShotsFired, 1);
    // The second shot is due 5 s after the first, at about 8 s. The window runs to 8.1 because
    // each step of the cycle may start a frame late.
    RunFor(0.15);
    EXPECT_EQ(fortress.ShotsFired, 2);
}

TEST_F(TankEnemiesTest, ABazookaLaunchesAFractionOfASecondIntoItsShotAndReloadsOverTheRestOfItsInterval) {
    StopTheTank();
    const TankEnemy& bazooka = SpawnEnemy("Tank Bazooka", 2, 20);
    const TankHumanPresentation& body = *bazooka.humanPresentation;
    const Node& rocket = *body.loadedRocket;
    RunFor(3.1);  // the warning is over
    EXPECT_EQ(bazooka.ShotsFired, 0);
    // Reloading counts from the start of the shot, while the rocket is still on the launcher.
    EXPECT_TRUE(body.IsReloading());
    EXPECT_EQ(body.animator->CurrentState(), "Shoot");
    EXPECT_TRUE(rocket.IsActiveSelf());
    RunFor(0.2);  // 0.18 s after the warning
    EXPECT_EQ(bazooka.ShotsFired, 1);
    EXPECT_FALSE(rocket.IsActiveSelf());

    RunFor(0.7);  // the shot's 0.83 s are over: 4 - 0.83 s of reload
    EXPECT_EQ(body.animator->CurrentState(), "Reload");
    // The reload animation is stretched to fill the time left: 5.333333 over 3.17 s gives a speed
    // of about 1.68.
    EXPECT_NEAR(body.animator->GetFloat("Reload Speed"), 5.333333f / (4 - 0.83f), 1e-4f);
    EXPECT_TRUE(body.IsReloading());
    EXPECT_FALSE(rocket.IsActiveSelf());
    // By now 7.2 s have passed and the interval that began at 3 s is over, so the rocket is back
    // in place.
    RunFor(3.2);
    EXPECT_FALSE(body.IsReloading());
    EXPECT_TRUE(rocket.IsActiveSelf());
    EXPECT_EQ(body.animator->CurrentState(), "Move Aim");  // it stands while engaged
}

TEST_F(TankEnemiesTest, TheWarningShowsForItsSecondUnlessTheSymbolsAreOffAndTheShotWaitsForItEitherWay) {
    prefabs.Add(
        "Tank Attack Warning",
        [](Node& node) {
            AddRect(node, At(anchors::center, {}, {80, 80}));
            node.Add<TankAttackWarning>();
        },
        Pooling::On);
    // The markers need an area on a canvas to appear in, and the camera below to view the enemy
    // from.
    Node& area = AddElement(AddCanvas(world.SceneRoot(), "Canvas").GetNode(), "Markers");
    area.Add<UIIndicator>([&](UIIndicator& markers) {
        markers.prefab = &prefabs;
        markers.t = RectOf(area);
    });
    world.CreateNode("Camera", {0, 5, -10}).Add<Camera>();
    IntSO symbols{"Symbols", 1};
    StopTheTank();
    TankEnemy& fortress = SpawnEnemy("Tank Fortress", 0, 30);
    fortress.showSymbolSetting = &symbols;

    // Into the warning by a tenth of a second: the first delay of 2 s is over and the shot is not
    // yet due.
    RunFor(2.1);
    EXPECT_TRUE(fortress.ActiveWarning().IsShowing());
    EXPECT_EQ(fortress.ShotsFired, 0);
    RunFor(1);
    EXPECT_EQ(fortress.ShotsFired, 1);
    EXPECT_FALSE(fortress.ActiveWarning().IsShowing());
    EXPECT_THAT(world.FindAll<TankAttackWarning>(), testing::IsEmpty());  // the full ring went once it had fired

    // Switched off between two shots, so the setting has to be looked at again for the second
    // warning. The cycle's timing must not depend on it.
    symbols.SetValue(0);
    RunFor(4.1);  // the second warning is under way, unseen
    EXPECT_FALSE(fortress.ActiveWarning().IsShowing());
    EXPECT_EQ(fortress.ShotsFired, 1);
    RunFor(1);
    EXPECT_EQ(fortress.ShotsFired, 2);
}

TEST_F(TankEnemiesTest, AnEnemyOutOfRangeKeepsWhatIsLeftOfItsTimerAndASoldierNeverFires) {
    StopTheTank();
    TankEnemy& fortress = SpawnEnemy("Tank Fortress", 0, 30);
    const TankEnemy& soldier = SpawnEnemy("Tank Soldier", 2, 200);
    RunFor(1.5);
    // 1.5 s of the 2 s delay have run, which leaves 0.5 s.
    fortress.GetNode().SetPosition(fortress.GetNode().Position() + Vec3{0, 0, 10});  // 40 m: out of range
    RunFor(3);
    EXPECT_EQ(fortress.ShotsFired, 0);
    fortress.GetNode().SetPosition(fortress.GetNode().Position() - Vec3{0, 0, 10});
    // The 0.5 s left plus 1 s of warning put the shot 1.5 s after the return, between the checks
    // at 1.45 and 1.55. A timer that started over would need 3 s, and one that ran on out of range
    // would fire earlier.
    RunFor(1.45);
    EXPECT_EQ(fortress.ShotsFired, 0);
    RunFor(0.1);
    EXPECT_EQ(fortress.ShotsFired, 1);
    EXPECT_EQ(soldier.ShotsFired, 0);
    EXPECT_TRUE(soldier.IsAlive());
}

TEST_F(TankEnemiesTest, APatrollingTankBouncesBetweenTheOutermostLanesAndNeverComesCloser) {
    StopTheTank();
    const TankEnemy& tank = SpawnEnemy("Tank Enemy", 1, 60, TankEnemyMotion::Patrol);
    float left = 0;
    float right = 0;
    // It starts in the middle lane at x = 0 and covers up to 4 m/s × 6.5 s = 26 m, enough to reach
    // both outer lanes.
    for (int frame = 0; frame < 390; ++frame) {  // 6.5 s, half a second after the hull has come about
        RunFrames(1);
        const Vec3 at = tank.GetNode().Position();
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        // With the player standing still, the distance must hold on each frame and not only at the
        // end.
        ASSERT_NEAR(at.z, 60, 1e-3f);
    }
    // It turns exactly on the centres of the outer lanes, without overshooting them.
    EXPECT_FLOAT_EQ(left, -4);
    EXPECT_FLOAT_EQ(right, 4);
    // The hull has turned across the road, and the turret under it kept facing the tank.
    EXPECT_NEAR(std::abs(tank.body->Forward().x), 1, 1e-3f);
    EXPECT_THAT(tank.cannon->Forward(), IsNear(-axis::forward, 1e-3f));
}

TEST_F(TankEnemiesTest, ShellsLeadTheTankWhereItWillBe) {
    // 30 m ahead at 8 m/s, caught by 24 m/s after 30 / 16 s.
    EXPECT_THAT(TankEnemy::InterceptPoint({}, {0, 0, 30}, {0, 0, 8}, 24), IsNear(Vec3{0, 0, 45}, 1e-3f));
    // A shell without speed has no meeting point, so the target's present position is returned.
    // The last case falls back the same way, which keeps a usable point to aim at.
    EXPECT_THAT(TankEnemy::InterceptPoint({}, {0, 0, 30}, {0, 0, 8}, 0), IsNear(Vec3{0, 0, 30}, 1e-6f));
    // Too slow to catch a target running away.
    EXPECT_THAT(TankEnemy::InterceptPoint({}, {0, 0, 30}, {0, 0, 30}, 24), IsNear(Vec3{0, 0, 30}, 1e-6f));
}

TEST_F(TankEnemiesTest, AReusedEnemyComesBackWholeAlertAndAtTheSpeedOfItsTemplate) {
    TankEnemy& first = SpawnEnemy("Tank Soldier", 1, 10);
    TankHumanPresentation& body = *first.humanPresentation;
    // Taken before the man dies, since the rifle leaves the hand and must later return to this
    // very place.
    const Vec3 gunAt = body.gun->GetNode().LocalPosition();
    ASSERT_TRUE(RunUntil([&] { return !first.IsRented(); }, 7));
    // Raises his speed and damage while he lies in the pool. If Initialize built on the current
    // values instead of the template's, the increase would carry into his next life.
    first.ApplyEncounterPressure(2, 1.35f);

    TankEnemy& again = SpawnEnemy("Tank Soldier", 0, 30);
    // The pool handed back the very same object, without which the checks below would prove
    // nothing.
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.IsAlive());
    EXPECT_FLOAT_EQ(again.CurrentHealth(), 100);
    EXPECT_FLOAT_EQ(again.moveSpeed, 4);
    EXPECT_FLOAT_EQ(again.damage, 15);
    EXPECT_FALSE(body.IsDying);
    EXPECT_FLOAT_EQ(body.FadeAlpha(), 1);
    EXPECT_TRUE(body.collidersToDisable[0]->IsEnabled());
    // The swap made at death is undone: the living box is on again and the ragdoll's collider off.
    EXPECT_FALSE(body.Colliders[0]->IsEnabled());
    EXPECT_EQ(body.gun->GetNode().Parent()->name, "Hand");
    EXPECT_THAT(body.gun->GetNode().LocalPosition(), IsNear(gunAt, 1e-5f));
    EXPECT_THAT(body.rbs[0]->GetNode().LocalPosition(), IsNear(Vec3{0, 1, 0}, 1e-5f));
    EXPECT_EQ(body.animator->CurrentState(), "Move Normal");
    EXPECT_TRUE(body.animator->IsEnabled());

    std::array<int, tankEnemyKindCount> counts{};
    TankEnemy::CountPopulation(counts);
    // One soldier and nothing else, so his earlier life is not counted along with the new one.
    EXPECT_EQ(counts, (std::array{1, 0, 0, 0}));
}

TEST_F(TankEnemiesTest, PressureMakesAnEnemyQuickerAndHarderWithinItsLimits) {
    TankEnemy& tank = SpawnEnemy("Tank Enemy", 0, 100);
    // Pressure above 2 counts as 2. The first delay takes the full 1.35, 2 × 1.35 / 1.5 = 1.8 s,
    // while the interval takes no more than 1.1, 4 × 1.1 / 1.9, about 2.3 s.
    tank.ApplyEncounterPressure(5, 1.35f);  // as 2
    EXPECT_FLOAT_EQ(tank.damage, 1.2f * 15);
    EXPECT_FLOAT_EQ(tank.moveSpeed, 1.2f * 4);
    EXPECT_FLOAT_EQ(tank.attackInterval, 1.1f * 4 / 1.9f);
    EXPECT_FLOAT_EQ(tank.firstAttackDelay, 2 * 1.35f / 1.5f);
    EXPECT_FLOAT_EQ(tank.projectileSpeed, 1.24f * 24);
}

TEST_F(TankEnemiesTest, TheHitParticleFollowsTheViolenceSettingAndANearZeroHitComesFromAhead) {
    TankEnemy& soldier = SpawnEnemy("Tank Soldier", 0, 30);
    TankHumanPresentation& body = *soldier.humanPresentation;
    // The log keeps growing through the loop, so each level is compared with the count just before
    // it.
    const auto made = [&](const char* key) { return std::ranges::count(calls, key); };
    for (const auto& [level, key] : {std::pair{0, "Bullet Hit Enemy Fun"}, std::pair{1, "Bullet Hit Enemy Default"},
                                     std::pair{2, "Bullet Hit Enemy"}, std::pair{5, "Bullet Hit Enemy"}}) {
        violence.SetValue(level);
        const int before = made(key);
        body.HitFeedback(soldier.AimPoint(), {1, 0, 0});
        EXPECT_EQ(made(key), before + 1) << level;
    }
    // A direction this short is not scaled up to full length. The hit is taken to come from the
    // front, which pushes him backwards along +z.
    body.HitFeedback(soldier.AimPoint(), {0.01f, 0, 0});
    EXPECT_THAT(body.LastHitDirection(), IsNear(Vec3{0, 0, 1}, 1e-4f));  // he faces down the road, toward the tank

    body.Die(TankDeathCause::RunOver, std::nullopt);
    // Dying happens once: the second call changes nothing, so the first cause stands.
    body.Die(TankDeathCause::Explosion, Vec3{});
    EXPECT_EQ(body.LastDeathCause, TankDeathCause::RunOver);
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
