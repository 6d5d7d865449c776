#pragma once

#include <string>

#include "engine/scene/node.h"

class PrefabsSO;
class ZombieGameplayManager;

/// A thrower's fire bottle in flight: it arcs to the ground under the player, who may move, and lights a fire there.
class ZombieBottle final : public Component {
public:
    Handle<Node> model;  // tumbles in flight
    Template heldBurst;  // optional: the flash of a bottle shot in the hand
    PrefabsSO* prefabs = nullptr;
    std::string poolKey = "Zombie Molotov Fire";

    void Launch(ZombieGameplayManager& owner, Vec3 from, float damage);
    /// On the template itself: a bottle shot in a thrower's hand.
    void BurstInHand(ZombieGameplayManager& owner, Vec3 contact, Vec3 groundPoint, float damage) const;
    void Ignite(ZombieGameplayManager& owner, Vec3 groundPoint, float damage) const;

protected:
    void OnLateFrame() override;

private:
    Handle<ZombieGameplayManager> game;
    Vec3 origin;
    float elapsed = 0;
    float power = 0;
};
