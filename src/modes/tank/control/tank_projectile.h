#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "modes/shared/tank_enemy.h"
#include "modes/tank/control/tank_physics_query.h"

class PrefabsSO;

namespace Tulvarin::TankMode {

class TankGameplayManager;

/// A shot that flies straight and sweeps a small sphere along its path each frame. The player's shell explodes on
/// the first solid thing it meets and hurts every living enemy in its blast; a machine-gun bullet hits one enemy; an
/// enemy's shell flies through enemies and hurts the player's tank. It goes back to its pool when it is done.
class TankProjectile final : public Component {
public:
    static constexpr const char* explosionPrefab = "Tank Explosion";

    PrefabsSO* prefab = nullptr;                 // whence it came and its explosion comes
    std::string prefabName = "Tank Shell";       // the key it was made under
    float radius = 0.18f;                        // metres
    float lifetime = 5;                          // seconds of flight
    float explosionRadius = 3.25f;               // metres, of a player's shell's blast
    float minimumBlastDamageMultiplier = 0.35f;  // of the damage, at the blast's edge
    float blastDamageMultiplier = 1;             // on the damage to all but the enemy struck

    /// Taken from its pool and not yet back.
    bool IsRented() const { return !released && GetNode().IsActive(); }

    /// Nothing is ever hit under `shooter`.
    void Initialize(TankGameplayManager& manager, TankProjectileKind projectileKind, Vec3 direction, float speed,
                    float hitDamage, const Node& shooter);
    /// Once.
    void Release();
    /// Tells the score whether a player's shell caught an enemy, once.
    void ResolveShot(bool hit);
    /// The player's shell's blast, around `center`. `directTarget` takes the full damage.
    void Detonate(Vec3 center, Handle<ITankEnemy> directTarget);

protected:
    void OnEnable() override { released = false; }
    void OnFrame() override;

private:
    bool IsFlying() const;
    Vec3 Heading() const { return Normalized(velocity); }
    /// True when the hit stopped the shot.
    bool Strike(const RaycastHit& hit);
    void Explode(const RaycastHit& hit) const;
    void CollectBlastTargets(Vec3 center, Handle<ITankEnemy> directTarget);
    float BlastDamage(const ITankEnemy& enemy, Vec3 center) const;

    Handle<TankGameplayManager> game;
    TankProjectileKind kind = TankProjectileKind::Shell;
    Vec3 velocity;  // metres a second
    float damage = 0;
    float remaining = 0;  // seconds
    Handle<const Node> owner;
    bool released = false;
    bool shotResolved = false;
    std::vector<Handle<ITankEnemy>> blastTargets;  // each once, the one struck first
    TankPhysicsQuery query;
};

}  // namespace Tulvarin::TankMode
