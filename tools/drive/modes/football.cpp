/*
 * Supplies football's entry for the table of driven modes. Match tells whether a football match is
 * the scene, DescribeMatch reads its figures, and DrivenFootball binds both to the game type, the
 * scene and the bot.
 */
#include "content/scenes/scenes.h"
#include "drive/football_bot.h"
#include "drive/modes/driven_mode.h"
#include "engine/scene/world.h"
#include "modes/football/match/football_gameplay_manager.h"

namespace {

Handle<IRoundFlow> Match() {
    const Handle<FootballGameplayManager> match = CurrentFootballMatch();
    // Both a match and its scene are required. PlayingMode takes the first mode that returns a
    // round, so an answer here from another scene would hide the mode really played.
    if (!match || World::Current().scenes.ActiveName() != scenes::football) return nullptr;
    return match;
}

const char* PhaseName(FootballGameplayManager::Phase phase) {
    using Phase = FootballGameplayManager::Phase;
    // Without a default a compiler can warn of a phase that has no name yet.
    switch (phase) {
        case Phase::Possession: return "possession";
        case Phase::Flight: return "flight";
        case Phase::Restart: return "restart";
        case Phase::Finished: return "finished";
        case Phase::Windup: return "windup";
        case Phase::Briefing: return "briefing";
    }
    return "?";
}

nlohmann::ordered_json DescribeMatch() {
    // Dereferenced unchecked, so call this only while Match returns a round.
    const FootballGameplayManager& match = *CurrentFootballMatch();
    // Empty handles are skipped here, while "players" below is the size of the whole list.
    const auto moving = std::ranges::count_if(
        match.players, [](const PlayerHandle& p) { return p && p->Available() && p->MovementSpeed() > 0.1f; });
    return {{"score", match.points},
            {"goals", match.goals},
            {"conceded", match.conceded},
            {"multiplier", match.multiplier},
            {"attacksLeft", match.remaining},
            {"passes", match.completedPasses},
            {"interceptions", match.interceptions},
            {"outOfPlay", match.outOfPlay},
            {"offsides", match.offsides},
            {"phase", PhaseName(match.State())},
            {"players", match.players.size()},
            {"moving", moving},
            {"opponent", match.OpponentName()},
            {"ended", match.HasEnded()}};
}

}  // namespace

DrivenMode DrivenFootball() {
    // The seed and crowd members are left out and stay null.
    return {.type = GameType::Football,
            .scene = scenes::football,
            .round = Match,
            .describe = DescribeMatch,
            .autoplay = AutoplayFootball};
}
