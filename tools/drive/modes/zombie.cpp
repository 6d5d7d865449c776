#include "content/data/game_data.h"
#include "content/scenes/scenes.h"
#include "drive/driver.h"
#include "drive/modes/driven_mode.h"
#include "drive/zombie_bot.h"
#include "engine/scene/world.h"
#include "modes/zombie/city/zombie_street.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"

namespace {

Handle<IRoundFlow> Run() {
    const Handle<ZombieGameplayManager> run = CurrentZombieRun();
    if (!run || World::Current().scenes.ActiveName() != scenes::zombie) return nullptr;
    return run;
}

const char* PhaseName(ZombieGameplayManager::Phase phase) {
    switch (phase) {
        case ZombieGameplayManager::Phase::Briefing: return "briefing";
        case ZombieGameplayManager::Phase::Street: return "street";
        case ZombieGameplayManager::Phase::Crossroads: return "crossroads";
        case ZombieGameplayManager::Phase::Turning: return "turning";
        case ZombieGameplayManager::Phase::End: return "end";
    }
    return "?";
}

nlohmann::ordered_json DescribeRun() {
    const ZombieGameplayManager& run = *CurrentZombieRun();
    const auto zombies = std::ranges::count_if(run.Enemies(), [](const auto& z) { return z && z->Alive(); });
    return {{"score", run.Score()},
            {"kills", run.Kills()},
            {"multiplier", run.Multiplier()},
            {"health", run.Health()},
            {"rounds", run.Rounds()},
            {"magazines", run.MagazineCount()},
            {"streets", run.Blocks()},
            {"phase", PhaseName(run.State())},
            {"zombies", zombies},
            {"pieces", run.city ? run.city->PieceCount() : 0},
            {"ended", run.HasEnded()}};
}

/// Each run draws a city seed of its own, which the world's generator does not reach.
void SeedTheCity(std::uint64_t seed) {
    for (const auto& city : World::Current().FindAll<ZombieStreet>()) {
        city->SetSessionSeed(static_cast<std::int32_t>(seed ^ (seed >> 32)));
    }
}

/// Every street of the runs that follow holds that many zombies, by default its difficulty's largest crowd, and none of
/// them does harm. A run takes its difficulty's row as its scene wakes, so the briefing is shown anew.
void CrowdTheStreets(Driver& driver, std::optional<int> count) {
    if (CurrentZombieRun()->State() != ZombieGameplayManager::Phase::Briefing) {
        throw std::runtime_error("A zombie run takes its crowd in its briefing.");
    }
    for (ZombieStageSettings::Difficulty& row : Data().zombie.settings.difficulties) {
        row.firstStreetEnemies = row.enemies = row.maxEnemies =
            count.value_or(row.maxEnemies + row.extraEnemiesAtMaxUpgrade);
        row.extraEnemiesPerStreet = row.extraEnemiesAtMaxUpgrade = 0;
        row.damageMultiplier = 0;
    }
    driver.Start(GameType::Zombie, Data().levelSettings.gameDifficultyType);
}

}  // namespace

DrivenMode DrivenZombie() {
    return {.type = GameType::Zombie,
            .scene = scenes::zombie,
            .round = Run,
            .describe = DescribeRun,
            .autoplay = AutoplayZombie,
            .seed = SeedTheCity,
            .crowd = CrowdTheStreets};
}
