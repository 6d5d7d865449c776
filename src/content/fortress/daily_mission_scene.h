#pragma once

class Node;
class PrefabsSO;

/// The bottle stage: a round of target practice against the clock.
void BuildDailyMissionScene(Node& scene);
void RegisterBottleTemplate(PrefabsSO& prefabs);
