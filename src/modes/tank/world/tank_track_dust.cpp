/*
 * Keeps the track particle systems playing while the component is enabled and switches only their
 * emission each late frame, by comparing the node's position with the one stored the frame before.
 */
#include "modes/tank/world/tank_track_dust.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "modes/shared/tank_enemy.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/match/tank_die.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_health.h"

namespace Tulvarin::TankMode {

void TankTrackDust::OnWake() {
    enemy = GetNode().Find<ITankEnemy>();
    motor = GetNode().Find<TankMotor>();
}

void TankTrackDust::OnEnable() {
    // Starting from the present position keeps a jump made while disabled from counting as
    // movement.
    previous = GetNode().Position();
    SetEmission(false);
    for (const Handle<ParticleSystem>& track : tracks) {
        if (track) track->Play();
    }
}

void TankTrackDust::OnLateFrame() {
    const Handle<TankGameplayManager> game = TankGameplayManager::Instance;
    const bool playing = game && game->IsPlaying();
    SetEmission(IsMoving() && IsAlive() && playing);
    previous = GetNode().Position();
}

bool TankTrackDust::IsMoving() const {
    const float dt = Time().Delta();
    const Vec3 moved = GetNode().Position() - previous;
    // At 0.02 s a frame this is 0.004 m. Height is left out, so a purely vertical move raises no
    // dust, and a frame of zero length never counts as movement.
    const float slowest = slowestGroundSpeed * dt;
    return dt > 0 && moved.x * moved.x + moved.z * moved.z > slowest * slowest;
}

bool TankTrackDust::IsAlive() const {
    // An enemy's own answer comes first; with neither an enemy nor a motor the dust stays off.
    if (enemy) return enemy->IsAlive();
    const Handle<TankGameplayManager> game = TankGameplayManager::Instance;
    return motor && game && game->health && game->health->die && !game->health->die->IsDead();
}

void TankTrackDust::OnDisable() {
    for (const Handle<ParticleSystem>& track : tracks) {
        if (track) track->Stop(ParticleStop::StopEmittingAndClear);
    }
}

void TankTrackDust::SetEmission(bool on) const {
    for (const Handle<ParticleSystem>& track : tracks) {
        if (track) track->emission.enabled = on;
    }
}

}  // namespace Tulvarin::TankMode
