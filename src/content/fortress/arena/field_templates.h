#pragma once

#include "engine/scene/node.h"

class PrefabsSO;

/// The registry's names for what stands and strolls in the arena.
namespace field {
inline constexpr const char* barrel = "Barrel";
inline constexpr const char* gazelle = "Gazelle";
inline constexpr const char* fox = "Fox";
}  // namespace field

std::vector<std::string> FortressTemplateNames();
std::vector<std::string> SceneryTemplateNames();
void RegisterFieldTemplates(PrefabsSO& prefabs);

/// The ground kept clear for an end fortress, with that fortress as its child.
void BuildEndSite(Node& site);
