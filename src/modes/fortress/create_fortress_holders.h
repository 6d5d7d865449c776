#pragma once

#include "engine/scene/node.h"
#include "foundation/save/game_level_settings_so.h"

class GamePrefab;
class PrefabsSO;

/// Lays out a new arena for every round: holders scattered in a ring round its node, and fortresses and scenery on
/// those within the attack sector, whose middle is the node's +z.
class CreateFortressHolders final : public Component {
public:
    using Names = std::vector<std::string>;

    static inline Handle<CreateFortressHolders> Instance;

    PrefabsSO* prefab = nullptr;
    Names fortressPrefabs;
    Names environmentPrefabs;
    Template holderPrefab;
    float startRadius = 20;
    float endRadius = 100;
    int NumberOfHolders = 100;  // at most: fewer may fit
    float minDistance = 10;     // between any two holders
    float maxDistance = 30;     // to the nearest other holder
    float acceptAngle = 30;     // half the sector, in degrees; a difficulty overwrites it

    /// Clears what an earlier call left.
    void CreateHolders();
    void InitializeFortresses(GameDifficultyType difficulty);
    const std::vector<Handle<Node>>& SpawnedObjects() const { return spawnedObjects; }

protected:
    void OnWake() override { Instance = this; }

private:
    void ClearHolders();
    void ClearSpawnedObjects();

    std::vector<Vec3> GenerateHolderPositions() const;
    bool IsValidHolderPosition(Vec3 position, std::span<const Vec3> accepted) const;

    bool IsHolderInsideAcceptAngle(const Node& holder) const;
    void PlaceFortress(Node& holder);
    void PlaceEnvironmentObject(Node& holder);
    Node* InstantiatePrefabOnHolder(const std::string& name, Node& holder, Quat rotation);

    std::vector<Handle<Node>> holders;
    std::vector<Handle<Node>> spawnedObjects;
    std::vector<GamePrefab*> spawnedPrefabEntries;  // for each of `spawnedObjects`
};
