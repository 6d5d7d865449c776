/*
 * Fills the attack sector with a random number of animals, each at a random place and heading.
 * Every animal is stored with its prefab name, because clearing must hand it back to the prefab
 * that created it. `Initialize` clears first, so repeated calls do not pile up animals.
 */
#include "modes/fortress/animal_creator.h"

#include "foundation/prefabs/prefabs_so.h"
#include "modes/fortress/attack_sector.h"
#include "modes/fortress/count_range.h"
#include "modes/fortress/create_fortress_holders.h"

void AnimalCreator::Initialize(GameDifficultyType difficulty) {
    ClearSpawnedAnimals();
    const int count = DrawCount(GetAnimalCountRange(difficulty), /*atLeast=*/0);
    // Leaves before the catalog check, so that a draw of none needs no prefabs and logs no
    // warning.
    if (count == 0) return;
    if (!prefab || animalPrefabNames.empty()) {
        return Log::Warning("AnimalCreator needs a prefab catalog and valid animal prefab names.");
    }

    for (int i = 0; i < count; ++i) {
        const std::string& name = Rng().Pick(animalPrefabNames);
        const Vec3 position = GetSpawnPosition(difficulty);
        Node& animal = prefab->GetPrefab(name).Create(position, Euler(0, Rng().Range(0.0f, 360.0f), 0));
        animal.SetParent(&GetNode());
        spawnedAnimals.push_back({animal, name});
    }
}

void AnimalCreator::ClearSpawnedAnimals() {
    for (const auto& [object, prefabName] : std::exchange(spawnedAnimals, {})) {
        // An animal may have been destroyed elsewhere since it was created.
        if (!object) continue;
        object->SetParent(nullptr);
        prefab->GetPrefab(prefabName).Destroy(object);
    }
}

glm::ivec2 AnimalCreator::GetAnimalCountRange(GameDifficultyType difficulty) const {
    return ForSector(difficulty, minMaxN60Animals, minMaxN120Animals, minMaxN180Animals, minMaxN360Animals);
}

Vec3 AnimalCreator::GetSpawnPosition(GameDifficultyType difficulty) const {
    const Vec3 forward = Normalized(Flattened(Center().Forward()));
    const float halfAngle = SectorHalfAngle(difficulty);
    const float yaw = YawOf(forward) + Rng().Range(-halfAngle, halfAngle);

    // Drawn by area, so that they do not crowd the middle.
    const Vec2 radii = glm::max(minMaxSpawnRadius, 0.0f);
    // Radii of 3 and 12 give squares from 9 to 144; the middle, 76.5, becomes about 8.7 m rather
    // than 7.5.
    return Center().Position() + DirectionOfYaw(yaw) * std::sqrt(Rng().Range(radii * radii));
}

const Node& AnimalCreator::Center() const {
    // The chosen node supplies both the middle of the ring and the direction in which the sector
    // opens.
    if (areaCenter) return *areaCenter;
    return CreateFortressHolders::Instance ? CreateFortressHolders::Instance->GetNode() : GetNode();
}
