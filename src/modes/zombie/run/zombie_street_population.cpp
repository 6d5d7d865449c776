/*
 * Fills one street with zombies: the run rules settle numbers, kinds and places, and this code
 * turns them into nodes in the city. `PrepareStreet` writes the street's pace and damage into the
 * run's `difficulty` before placing, because `Spawn` hands that row to each zombie. Placing calls
 * back to make each zombie, and ambushes follow in a second pass over the returned placements.
 */
#include "engine/scene/world.h"
#include "modes/zombie/city/zombie_navigation.h"
#include "modes/zombie/city/zombie_street.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "modes/zombie/run/zombie_run_rules.h"

namespace {

constexpr float defaultNavigationRadius = 0.32f;

}  // namespace

float ZombieGameplayManager::FarPlacement() const {
    return ZombieFarPlacement(*settings, difficulty.roadWidth);
}

void ZombieGameplayManager::PrepareStreet(ZombieCell streetCell, ZombieCell streetDirection, Vec3 entry,
                                          std::optional<ZombieReward> route,
                                          std::vector<Handle<ZombieEnemy>>& destination, int reserved) {
    const Vec3 start = city->World(streetCell);
    // Planned from `difficultyTemplate`, not from the row rewritten below, so one street's pace
    // and damage do not compound into the next.
    const ZombieStreetPlan plan = PlanZombieStreet(*settings, difficultyTemplate, blocks, upgradeProgress, route);
    difficulty.pace = plan.pace;
    difficulty.damageMultiplier = plan.damageMultiplier;

    const Vec3 along{static_cast<float>(streetDirection.x), 0, static_cast<float>(streetDirection.y)};
    // A quarter turn on the ground: a street along +z, (0, 0, 1), has its right at +x, (1, 0, 0).
    const Vec3 right{along.z, 0, -along.x};
    // The dot product keeps only how far `entry` lies along the street and drops its sideways
    // offset.
    const Vec2 span = ZombieStreetSpan(*settings, difficulty.roadWidth, Dot(entry - start, along), firstSpawnDistance);

    // Each zombie is made as soon as it is placed, so that what it draws comes before the next one's rolls.
    std::vector<Handle<ZombieEnemy>> made;
    const auto spawn = [&](const ZombiePlacement& placement) {
        const ZombieEnemyProfile* profile = ProfileOf(placement.kind);
        // A kind without a profile still adds an empty handle, so that `made` and `placements`
        // keep matching indices. Zombies face back towards the street's start.
        made.push_back(profile ? Spawn(*profile, start + along * placement.along + right * placement.lateral, -along)
                               : Handle<ZombieEnemy>{});
    };
    const std::vector<ZombiePlacement> placements = PlaceZombieStreet(Rng(), *settings, difficulty, plan,
                                                                      {.blocks = blocks,
                                                                       .reserved = reserved,
                                                                       .near = span.x,
                                                                       .far = span.y,
                                                                       .roadWidth = difficulty.roadWidth,
                                                                       .sidewalkWidth = city->sidewalkWidth,
                                                                       .hasShooter = shooter != nullptr},
                                                                      spawn);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Handle<ZombieEnemy>& zombie = made[i];
        if (!zombie) continue;
        // Ambush is decided only after the spawn step has run, so the flag is read from the
        // returned placements and not inside `spawn`.
        if (placements[i].ambush) zombie->SetAmbush();
        destination.push_back(zombie);
    }
}

const ZombieEnemyProfile* ZombieGameplayManager::ProfileOf(ZombieKind kind) const {
    switch (kind) {
        case ZombieKind::Machete: return machete;
        case ZombieKind::Thrower: return thrower;
        case ZombieKind::Shooter: return shooter;
        case ZombieKind::Biter: break;
    }
    // Biters, and values outside the enumeration, end here.
    return biter;
}

Handle<ZombieEnemy> ZombieGameplayManager::Spawn(const ZombieEnemyProfile& type, Vec3 position, Vec3 facing) {
    Node& node = GetNode().Instantiate("Zombie", enemyPrefab);
    ZombieEnemy& zombie = node.Get<ZombieEnemy>();
    const float radius = zombie.navigation ? zombie.navigation->radius : defaultNavigationRadius;
    node.SetPose(city->FreePosition(position, radius), LookRotation(facing));
    zombie.Configure(type);
    zombie.Initialize(*this, difficulty);
    return zombie;
}
