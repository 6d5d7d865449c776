#pragma once

#include <deque>
#include <map>
#include <optional>

#include "foundation/prefabs/game_prefab.h"
#include "foundation/save/startable.h"

enum class Pooling { Off, On };

/// The registry of templates from which bullets, effects, enemies and other short-lived objects are made.
class PrefabsSO : public IStartable {
public:
    std::string name = "Prefabs";
    std::deque<GamePrefab> prefabs;

    /// Puts a template into `Resources`, and lists it here under the same name.
    GamePrefab& Add(const std::string& prefabName, Template build, Pooling pooling);

    /// Rebuilds the map of names and drops every object.
    void Initialize() override;
    void CreateDictionary();
    /// Throws for a name that the registry does not hold.
    GamePrefab& GetPrefab(std::string_view prefabName);
    void ResetLists(bool fullReset);

private:
    std::optional<std::map<std::string, GamePrefab*, std::less<>>> prefabsDic;
};
