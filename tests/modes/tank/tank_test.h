#pragma once

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/tank/control/tank_aim_controller.h"
#include "modes/tank/control/tank_input_controller.h"
#include "modes/tank/control/tank_lane_layout.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/control/tank_projectile.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/match/tank_die.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_health.h"
#include "modes/tank/match/tank_init.h"
#include "modes/tank/match/tank_parts.h"
#include "modes/tank/match/tank_score_system.h"
#include "support/world_test.h"

namespace Tulvarin::TankMode::Testing {

/// What the road, the feedback and the enemies were told, in order.
using Calls = std::vector<std::string>;

// Both doubles are components as well as interfaces, so they live in the tree and the manager can
// link to them as it would to the real ones.
struct RoadDouble final : Component, ITankRoad {
    // Points at the fixture's list. Build sets it in the Add callback, and it must be set before
    // Initialize, which uses it without a null check.
    Calls* calls = nullptr;
    void Initialize(TankGameplayManager&) override { calls->push_back("road"); }
};

struct FeedbackDouble final : Component, ITankFeedback {
    Calls* calls = nullptr;
    void Initialize(TankGameplayManager&) override {}
    void PlayHit() override { calls->push_back("hit"); }
    // The two kinds of death give different strings, so a test can tell whether the camera was
    // asked to shake.
    void PlayDeath(bool shakeCamera) override { calls->push_back(shakeCamera ? "death shaken" : "death"); }
    void PlayCannonFire() override { calls->push_back("cannon"); }
    void PlaySmallGunFire() override { calls->push_back("guns"); }
    void PlayCannonExplosion() override { calls->push_back("explosion"); }
    // Name and priority share one entry: a pattern named Tap with priority 3 is kept as "Tap at
    // 3".
    void PlayPattern(const HapticPattern& pattern, int priority) override {
        calls->push_back(fmt::format("{} at {}", pattern.name, priority));
    }
};

/// An enemy with a 1 m box on its own node, which keeps the hits it takes.
struct EnemyDouble final : Component, ITankEnemy {
    // May fall below zero, since Hit subtracts without a floor; IsAlive tests for more than zero,
    // so that still reads as dead.
    float health = 100;
    std::vector<float> hits;
    std::vector<TankProjectileKind> kinds;

    bool IsAlive() const override { return health > 0 && GetNode().IsActive(); }
    // The centre of the box that AddEnemy puts on the node, half a metre above its foot.
    Vec3 AimPoint() const override { return GetNode().Position() + Vec3{0, 0.5f, 0}; }
    // Accepts each hit, even one after death, and returns true. The two lists grow in step, so the
    // same index in both describes the same hit; the three optional vectors are ignored.
    bool Hit(TankProjectileKind projectile, float hitDamage, std::optional<Vec3>, std::optional<Vec3>,
             std::optional<Vec3>) override {
        hits.push_back(hitDamage);
        kinds.push_back(projectile);
        health -= hitDamage;
        return true;
    }
};

/// A whole tank on a road of lanes 4 m apart, with its match manager, in the briefing.
class TankTest : public WorldTest {
protected:
    static constexpr float laneSpacing = 4;
    static constexpr float muzzleHeight = 1;

    /// Without `standIns`, the test registers the shots and effects itself.
    explicit TankTest(GameDifficultyType difficulty = GameDifficultyType::Easy, bool standIns = true) {
        if (standIns) AddStandIns();
        Node& tank = Spawn([&](Node& root) { Build(root, difficulty); });
        manager = tank.Get<TankGameplayManager>();
    }

    void AddStandIns() {
        for (const char* key : {"Tank Muzzle", "Tank Small Muzzle", "Tank Explosion", "Tank Death Explosion"}) {
            prefabs.Add(key, [](Node&) {}, Pooling::On);
        }
        for (const char* key : {"Tank Shell", "Tank Small Bullet", "Tank Enemy Shell"}) {
            // The key is captured by value because the lambda may run long after the loop variable
            // is gone; the literal it points at lasts for the whole program.
            prefabs.Add(key, [this, key](Node& node) { AddProjectile(node, key); }, Pooling::On);
        }
    }

    void AddProjectile(Node& node, const char* key) {
        // Each shot carries the pool and the key that it was registered under, set in the callback
        // along with the component itself.
        node.Add<TankProjectile>([&](TankProjectile& projectile) {
            projectile.prefab = &prefabs;
            projectile.prefabName = key;
        });
    }

    void Build(Node& root, GameDifficultyType difficulty) {
        Node& road = root.AddChild("Road");
        auto& lanes = road.Add<TankLaneLayout>();
        // Every difficulty gets its layout, whichever one is played. The start nodes share one
        // parent and their names repeat between layouts, so reach them through the layout and not
        // by name.
        for (GameDifficultyType each : allDifficulties) {
            TankLaneLayout::Layout layout{.difficulty = each};
            const int count = TankLaneLayout::LaneCount(each);
            for (int i = 0; i < count; ++i) {
                // Centres the lanes on x = 0: three lanes lie at -4, 0 and 4, four at -6, -2, 2
                // and 6. Dividing by 2.0f matters, as whole-number division would shift an even
                // count by half a lane.
                const float x = (i - (count - 1) / 2.0f) * laneSpacing;
                layout.starts.emplace_back(road.AddChild(fmt::format("Start {}", i), {x, 0, 0}));
            }
            lanes.layouts.push_back(layout);
        }

        Node& body = root.AddChild("Tank", {0, 0, 0});
        // A box 1.5 m high with its centre at 0.75 m stands exactly on the road.
        AddBoxCollider(body, {2.2f, 1.5f, 4.4f}, {0, 0.75f, 0});
        Node& turret = body.AddChild("Turret", {0, muzzleHeight, 0});
        // The cannon's muzzle hangs below the turret and turns with it, while the two small guns
        // hang on the body and keep pointing where the tank points.
        Node& muzzle = turret.AddChild("Muzzle", {0, 0, 2.5f});
        Node& leftGun = body.AddChild("Left Gun", {-0.6f, muzzleHeight, 2.3f});
        Node& rightGun = body.AddChild("Right Gun", {0.6f, muzzleHeight, 2.3f});

        auto& road_ = root.Add<RoadDouble>([&](RoadDouble& r) { r.calls = &calls; });
        auto& feedback = root.Add<FeedbackDouble>([&](FeedbackDouble& f) { f.calls = &calls; });
        auto& motor = body.Add<TankMotor>();
        auto& aim = body.Add<TankAimController>([&](TankAimController& a) { a.bigGunRotator = turret; });
        auto& input = body.Add<TankInputController>();
        auto& weapons = body.Add<TankWeaponController>([&](TankWeaponController& w) {
            w.prefab = &prefabs;
            w.bigGunMuzzle = muzzle;
            w.smallGunMuzzles = {leftGun, rightGun};
        });
        // The parts are added in the order of their links: the death first, then the health that
        // refers to it, then the set-up that refers to both.
        auto& die = body.Add<TankDie>([&](TankDie& d) { d.feedback = feedback; });
        auto& health = body.Add<TankHealth>([&](TankHealth& h) { h.die = die; });
        auto& init = body.Add<TankInit>([&](TankInit& i) {
            i.health = health;
            i.weapons = weapons;
            i.motor = motor;
            i.feedback = feedback;
            i.die = die;
        });
        auto& score = body.Add<TankScoreSystem>();
        // Comes last because its callback links to nearly everything above. It sits on the root,
        // where the constructor looks for it.
        root.Add<TankGameplayManager>([&](TankGameplayManager& m) {
            m.prefab = &prefabs;
            m.testDifficulty = difficulty;
            m.lanes = lanes;
            m.motor = motor;
            m.aim = aim;
            m.input = input;
            m.weapons = weapons;
            m.health = health;
            m.tankInit = init;
            m.feedback = feedback;
            m.spawner = road_;
            m.scoreSystem = score;
        });
    }

    /// Past the briefing, with the two frames of the start behind it.
    void Play() {
        RunFrames(2);
        manager->StartGame();
    }

    Node& TankNode() const { return manager->motor->GetNode(); }
    TankWeaponController& Weapons() const { return *manager->weapons; }
    TankScoreSystem& Score() const { return *manager->scoreSystem; }

    EnemyDouble& AddEnemy(Vec3 position, float health = 100) {
        Node& node = world.CreateNode("Enemy", position);
        // The box is 1 m in size and raised by half of that, so it stands on the given position.
        AddBoxCollider(node, Vec3{1}, {0, 0.5f, 0});
        auto& enemy = node.Add<EnemyDouble>();
        enemy.health = health;
        return enemy;
    }

    /// Projectiles in flight.
    int Flying() const {
        int count = 0;
        // Shots back in the pool may still exist as nodes, so only rented ones count; each true
        // adds one.
        for (const auto& projectile : world.FindAll<TankProjectile>()) count += projectile->IsRented();
        return count;
    }

    PrefabsSO prefabs;
    Calls calls;
    Handle<TankGameplayManager> manager;
};

}  // namespace Tulvarin::TankMode::Testing
