/*
 * Supplies two entries for the table of driven modes, the fortress and the bottle stage. Both
 * share RoundIn, DescribeRound and the bot, and differ in game type, scene and whether they take a
 * crowd.
 */
#include "content/scenes/scenes.h"
#include "drive/crowd.h"
#include "drive/modes/driven_mode.h"
#include "engine/scene/world.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/hero_health.h"
#include "modes/fortress/hero_magazine.h"
#include "modes/fortress/score_system.h"

namespace {

/// The fortress and the bottle stage run on one manager; the scene tells them apart.
Handle<IRoundFlow> RoundIn(std::string_view scene) {
    const Handle<GameplayManager> round = GameplayManager::Instance;
    // In the bottle stage's scene the fortress's entry gets null here, so a search through the
    // modes goes on to the right one.
    if (!round || World::Current().scenes.ActiveName() != scene) return nullptr;
    return round;
}

nlohmann::ordered_json DescribeRound() {
    // Needs a running round with a hero, since the manager, the score system and the hero's parts
    // are used unchecked.
    const GameplayManager& round = *GameplayManager::Instance;
    const auto& magazine = round.HeroT()->Get<HeroMagazine>();
    return {{"score", ScoreSystem::instance->Score()},
            {"kills", ScoreSystem::instance->KilledEnemy()},
            {"multiplier", ScoreSystem::instance->Multiplier()},
            {"health", round.HeroT()->Get<HeroHealth>().health},
            {"bullets", magazine.BulletNumber()},
            {"magazines", magazine.MagazineNumber()},
            {"enemies", CountLivingEnemies()},
            {"ended", round.HasEnded()}};
}

void KeepTheFortressCrowded(Driver&, std::optional<int> count) {
    // The count is optional in the shared signature but has no default here.
    if (!count) throw std::runtime_error("The fortress needs a count of enemies to keep.");
    KeepCrowd(*count);
}

}  // namespace

DrivenMode DrivenFortress() {
    // The lambda captures nothing, which lets it convert to the plain function pointer the entry
    // holds.
    return {.type = GameType::Sniper,
            .scene = scenes::fortress,
            .round = [] { return RoundIn(scenes::fortress); },
            .describe = DescribeRound,
            .autoplay = Autoplay,
            .crowd = KeepTheFortressCrowded};
}

DrivenMode DrivenBottles() {
    // No crowd is given, so that member stays null for the bottle stage.
    return {.type = GameType::DailyMission,
            .scene = scenes::dailyMission,
            .round = [] { return RoundIn(scenes::dailyMission); },
            .describe = DescribeRound,
            .autoplay = Autoplay};
}
