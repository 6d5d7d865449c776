#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "modes/zombie/run/zombie_late_order.h"

class GamePrefab;
class MeshRenderer;
class ParticleSystem;
class ZombieGameplayManager;

/// One pooled pistol round, the player's or a shooter zombie's. After every frame it flies one step along the
/// mode's hit ray, settles at most one hit, lets its impact play out and goes back to its pool.
class ZombieProjectile final : public Component {
public:
    ZombieProjectile() { lateOrder = ZombieLateOrder::rounds; }

    float speed = 95;  // metres a second
    float range = 85;  // metres
    float playerImpactLifetime = 3;
    float enemyImpactLifetime = 1.5f;

    void Launch(ZombieGameplayManager& owner, GamePrefab& source, Vec3 direction, float hostileDamage);
    bool IsResolved() const { return resolved; }

protected:
    void OnWake() override;
    void OnLateFrame() override;

private:
    void Fly(float dt);
    bool HitsPlayer(float step, Vec3& impact) const;
    void Stop(Vec3 point);
    void ReturnToPool();
    bool ParticlesAlive() const;

    Handle<ZombieGameplayManager> game;
    GamePrefab* pool = nullptr;
    std::vector<Handle<MeshRenderer>> body;
    std::vector<Handle<ParticleSystem>> particles;
    Vec3 forward;
    float travelled = 0;
    float enemyDamage = 0;
    float impactRemaining = 0;
    bool resolved = false;
};
