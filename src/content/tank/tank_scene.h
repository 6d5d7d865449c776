#pragma once

class Node;

/// The tank's endless road: the player's tank and its chase camera, the lanes of every difficulty, the match with
/// its spawner and score, the shell and score widgets, the controls, the briefing and the results.
void BuildTankScene(Node& scene);
