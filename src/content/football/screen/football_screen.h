#pragma once

class FootballGameplayManager;
class GraphicManager;
class Node;

/// The match's whole screen, bound to `match`: the kick area, the score with both flags, the points and the
/// multiplier, the event card, the recentre button, the shared missile button, the briefing, the end panel and the
/// shared results screen.
void AddFootballScreen(Node& scene, FootballGameplayManager& match, GraphicManager& graphics);
