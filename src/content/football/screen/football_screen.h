#pragma once

class FootballGameplayManager;
class GraphicManager;
class Node;
class PrefabsSO;

namespace football_screen {
/// The registry's name of the match's missile, whose blast leaves the players to the match.
inline constexpr const char* missile = "Football Missile";
}  // namespace football_screen

/// The match's whole screen, bound to `match`: the kick area, the score with both flags, the points and the
/// multiplier, the event card, the recentre button, the shared missile button, the briefing, the end panel and the
/// shared results screen.
void AddFootballScreen(Node& scene, FootballGameplayManager& match, GraphicManager& graphics);

/// The match's missile, which needs the round's missile already registered.
void RegisterFootballScreenTemplates(PrefabsSO& prefabs);
