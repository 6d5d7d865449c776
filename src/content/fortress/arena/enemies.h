#pragma once

class PrefabsSO;

/// The registry's names for the soldiers of the three groups.
namespace enemies {
inline constexpr const char* weak = "Weak Enemy";
inline constexpr const char* normal = "Normal Enemy";
inline constexpr const char* hard = "Hard Enemy";
}  // namespace enemies

void RegisterEnemyTemplates(PrefabsSO& prefabs);
