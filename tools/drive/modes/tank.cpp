/*
 * Supplies the tank's entry for the table of driven modes. Run and DescribeRun report on the road
 * while it is the scene, SeedTheRoad makes its encounters follow the driver's seed, and
 * KeepTheRoadFull sets the spawners to full pressure and adds a component that keeps the tank
 * going from frame to frame.
 */
#include "content/scenes/scenes.h"
#include "drive/modes/driven_mode.h"
#include "drive/tank_bot.h"
#include "engine/scene/world.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_health.h"
#include "modes/tank/match/tank_score_system.h"
#include "modes/tank/world/tank_enemy.h"
#include "modes/tank/world/tank_level_spawner.h"

namespace {

using namespace Tulvarin::TankMode;

Handle<IRoundFlow> Run() {
    const Handle<TankGameplayManager> run = TankGameplayManager::Instance;
    if (!run || World::Current().scenes.ActiveName() != scenes::tank) return nullptr;
    return run;
}

nlohmann::ordered_json DescribeRun() {
    const TankGameplayManager& run = *TankGameplayManager::Instance;
    const TankScoreSystem& score = *run.scoreSystem;
    const TankWeaponController& weapons = *run.weapons;
    // Counts only the living, as the list may hold enemies that are no longer alive.
    const auto enemies = std::ranges::count_if(TankEnemy::ActiveEnemies(), [](auto& e) { return e->IsAlive(); });
    // Heat and distance are rounded to three decimals: 12.34567 is reported as 12.346.
    return {{"score", score.Score()},
            {"kills", score.Kills()},
            {"multiplier", score.Multiplier()},
            {"health", run.health->Current()},
            {"shells", weapons.Shells()},
            {"heat", std::round(weapons.Heat() * 1000) / 1000},
            {"lane", run.motor->Lane()},
            {"distance", std::round(run.motor->Distance() * 1000) / 1000},
            {"enemies", enemies},
            {"ended", run.HasEnded()}};
}

/// Hit points that no single blow can take, restored after each.
constexpr float enduringHitPoints = 1e9f;

/// Keeps the tank whole and loaded.
class TankKeeper final : public Component {
protected:
    void OnFrame() override {
        TankGameplayManager& run = *TankGameplayManager::Instance;
        // Any loss is made good on the next frame, so damage does not add up over a long
        // measurement.
        if (run.health->Current() < enduringHitPoints) run.health->Initialize(run, enduringHitPoints);
        // Refills while two shells are still left, before the weapon can run dry.
        if (run.weapons->Shells() <= 2) run.weapons->AddShells(run.weapons->MaxShells(), false);
    }
};

void KeepTheRoadFull(Driver&, std::optional<int> count) {
    // Refuses a count rather than ignore it, so that nobody takes the road for one with that many
    // enemies.
    if (count) throw std::runtime_error("The tank's road keeps no count.");
    for (const auto& spawner : World::Current().FindAll<TankLevelSpawner>()) spawner->fullPressureAfterSeconds = 0;
    TankGameplayManager& run = *TankGameplayManager::Instance;
    // Raised at once, so the tank does not depend on the keeper's first frame.
    run.health->Initialize(run, enduringHitPoints);
    // Asking for the crowd again must not add a second keeper.
    if (!run.GetNode().Find<TankKeeper>()) run.GetNode().Add<TankKeeper>();
}

/// The road's encounters are planned from a generator of their own, which the world's seed does not reach.
void SeedTheRoad(std::uint64_t seed) {
    for (const auto& spawner : World::Current().FindAll<TankLevelSpawner>()) {
        // Folds the upper half of the seed into the lower, so both halves count in the 32 bits
        // kept. Seed 7 stays 7, while 2^32 + 5 becomes 5 ^ 1 = 4. Large results wrap to negative
        // numbers.
        spawner->directorSeed = static_cast<std::int32_t>(seed ^ (seed >> 32));
    }
}

}  // namespace

DrivenMode DrivenTank() {
    return {.type = GameType::Tank,
            .scene = scenes::tank,
            .round = Run,
            .describe = DescribeRun,
            .autoplay = AutoplayTank,
            .seed = SeedTheRoad,
            .crowd = KeepTheRoadFull};
}
