#pragma once

#include "content/fortress/hero.h"

class GameplayManager;
struct Records;

/// What the fortress and the bottle stage have in common round their hero: the manager, the score, and the sounds and
/// flying coins of their screens. The round restarts as `sceneName` and keeps its bests in `records`.
GameplayManager& AddRound(Node& scene, const char* sceneName, const Hero& hero, const PlayHud& hud, Records& records);
