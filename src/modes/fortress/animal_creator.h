#pragma once

#include "engine/scene/node.h"
#include "foundation/save/game_level_settings_so.h"

class PrefabsSO;

/// Scatters a few harmless animals in the attack sector: the wider it is, the more.
class AnimalCreator final : public Component {
public:
    static inline Handle<AnimalCreator> Instance;

    PrefabsSO* prefab = nullptr;
    std::vector<std::string> animalPrefabNames;
    Handle<Node> areaCenter;  // none: the arena generator's node, or else this one
    glm::ivec2 minMaxN60Animals{2, 4};
    glm::ivec2 minMaxN120Animals{4, 7};
    glm::ivec2 minMaxN180Animals{7, 10};
    glm::ivec2 minMaxN360Animals{10, 15};
    Vec2 minMaxSpawnRadius{3, 12};

    /// Replaces the animals of an earlier call.
    void Initialize(GameDifficultyType difficulty);

protected:
    void OnWake() override { Instance = this; }

private:
    struct SpawnedAnimal {
        Handle<Node> object;
        std::string prefabName;
    };

    void ClearSpawnedAnimals();
    glm::ivec2 GetAnimalCountRange(GameDifficultyType difficulty) const;
    Vec3 GetSpawnPosition(GameDifficultyType difficulty) const;
    const Node& Center() const;

    std::vector<SpawnedAnimal> spawnedAnimals;
};
