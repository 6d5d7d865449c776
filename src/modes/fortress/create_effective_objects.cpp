/*
 * Keeps a number of barrels standing on points gathered from the fortresses. `Initialize` collects
 * the points once and fills random free ones; after that, each barrel's `Released` event frees its
 * point and draws a place for the next. A point counts as free while its barrel handle is empty.
 */
#include "modes/fortress/create_effective_objects.h"

#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/fortress/explosive_barrel.h"
#include "modes/fortress/fortress.h"

void CreateEffectiveObjects::Initialize() {
    if (std::exchange(initialized, true)) return;
    CollectSpawnPoints();
    for (int placed = 0; placed < explosiveBarrelNumber; ++placed) {
        // A failure means no free point or an unusable prefab, which another try would not change.
        if (!SpawnAtRandomAvailablePoint()) break;
    }
}

void CreateEffectiveObjects::CollectSpawnPoints() {
    if (!fortressHolder) return;
    for (const auto& object : fortressHolder->SpawnedObjects()) {
        const auto fortress = object ? object->FindInChildren<Fortress>() : nullptr;
        if (!fortress) continue;
        for (const auto& point : fortress->ExplosivePoints) {
            // A point listed twice would otherwise be able to hold two barrels.
            if (point && std::ranges::count(spawnPoints, point, &SpawnPoint::point) == 0)
                spawnPoints.push_back({point});
        }
    }
}

bool CreateEffectiveObjects::SpawnAtRandomAvailablePoint() {
    // Pointers into `spawnPoints`, valid because the vector does not grow during this call.
    std::vector<SpawnPoint*> available;
    for (SpawnPoint& place : spawnPoints) {
        if (place.point && !place.barrel) available.push_back(&place);
    }
    if (!prefab || explosiveBarrel.empty() || available.empty()) return false;

    SpawnPoint& place = *Rng().Pick(available);
    GamePrefab& entry = prefab->GetPrefab(explosiveBarrel);
    Node& object = entry.Create(place.point->Position(), place.point->Rotation());
    object.SetParent(place.point.Get());
    place.barrel = object.Find<ExplosiveBarrel>();
    if (!place.barrel) {
        Log::Error("'{}' needs an ExplosiveBarrel component.", explosiveBarrel);
        entry.Destroy(object);
        return false;
    }
    // Clears any subscription left on a reused barrel, or its release would be handled twice.
    place.barrel->Released.Unsubscribe(*this);
    place.barrel->Released.Subscribe(*this, &CreateEffectiveObjects::OnBarrelReleased);
    return true;
}

void CreateEffectiveObjects::OnBarrelReleased(ExplosiveBarrel& barrel) {
    barrel.Released.Unsubscribe(*this);
    for (SpawnPoint& place : spawnPoints) {
        // Freed before the next draw, so the new barrel may stand on the same point.
        if (place.barrel.Get() == &barrel) place.barrel = nullptr;
    }
    // While this component is inactive or disabled, the point is freed but no replacement comes.
    if (IsActiveAndEnabled()) SpawnAtRandomAvailablePoint();
}
