#include "modes/tank/match/tank_die.h"

#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_parts.h"
#include "modes/tank/world/tank_enemy.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float wreckPushForward = 1.2f;
constexpr float wreckPushSideways = 0.8f;  // either way, at random

}  // namespace

void TankDie::Initialize(TankGameplayManager& manager) {
    game = manager;
    isDead = false;
    if (destructionPhysics) destructionPhysics->ResetPieces();
    ShowWreck(false);
}

void TankDie::ShowWreck(bool wrecked) const {
    // A model on the tank's own node would take the whole tank with it.
    for (const auto& [model, shown] : {std::pair{intactModel, !wrecked}, std::pair{destroyedModel, wrecked}}) {
        if (model && model.Get() != &GetNode()) model->SetActive(shown);
    }
}

void TankDie::Die(bool shakeCamera) {
    if (std::exchange(isDead, true)) return;
    if (feedback) feedback->PlayDeath(shakeCamera);

    const Vec3 point = (deathExplosionPoint ? *deathExplosionPoint : GetNode()).Position();
    const Vec3 onGround{point.x, 0, point.z};
    game->prefab->GetPrefab(explosionPrefab).Create(onGround);
    // While the run still plays, so that the men it kills are scored.
    TankEnemy::HitHumansWithBlast(*game, onGround);
    onBlast.Raise(onGround);

    ShowWreck(true);
    BreakWreck();
    onDie.Raise();
    game->EndGame(TankGameplayManager::destroyedReason, TankGameplayManager::defaultEndDelay);
}

void TankDie::BreakWreck() const {
    if (!destructionPhysics) return;
    const Node& tank = GetNode();
    destructionPhysics->Break(tank.Position());
    const float sideways = Rng().Range(-wreckPushSideways, wreckPushSideways);
    destructionPhysics->Push(tank.Forward() * wreckPushForward + tank.Right() * sideways);
}

}  // namespace Tulvarin::TankMode
