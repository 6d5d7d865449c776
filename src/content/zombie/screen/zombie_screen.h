#pragma once

class GraphicManager;
class Node;
class PrefabsSO;
class ZombieHUD;

namespace zombie_screen {
/// The registry's name of the run's missile, whose blast leaves the zombies to the run.
inline constexpr const char* missile = "Zombie Missile";
}  // namespace zombie_screen

/// The zombie run's whole screen: the touch surface and its buttons, the health bar, the knife's readiness, the
/// crossroads prompt, the shared magazine, score, missile, pause and results widgets, the attack warnings and the
/// briefing. The run binds itself to the returned screen when it starts.
ZombieHUD& AddZombieScreen(Node& scene, GraphicManager& graphics);

/// A route sign, standing on the ground at its origin and read from its -z side: a board with the reward's icon and
/// value, an arrow that the run turns toward the exit, and a box to shoot.
void BuildZombieRouteSign(Node& root);

/// The run's missile, which needs the round's missile already registered.
void RegisterZombieScreenTemplates(PrefabsSO& prefabs);
