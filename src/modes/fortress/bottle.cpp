/*
 * Takes a bottle from whole to shattered to removed. `SetBroken` swaps the intact parts for the
 * pieces, and `Hit` does so once, pays out score and time, and starts the `Shattering` routine.
 * That routine bursts the shards, asks for a new bottle, waits for the fade and returns this one
 * to its prefab.
 */
#include "modes/fortress/bottle.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "foundation/audio/vibration.h"
#include "foundation/effects/fade_out_material.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/fortress/bottle_creator.h"
#include "modes/fortress/score_system.h"
#include "modes/fortress/timer_system.h"

namespace {

void SetFalling(RigidBody& body, bool falling) {
    body.useGravity = falling;
    body.SetKinematic(!falling);
}

}  // namespace

void Bottle::OnFirstFrame() {
    SetBroken(false);
    TweenUniformScale(*t, scaleUp);
}

void Bottle::SetBroken(bool broken) {
    isHit = broken;
    if (hitCollider) hitCollider->SetEnabled(!broken);
    bottle->SetActive(!broken);
    // The cap shows in both states; breaking only lets its body fall.
    cap->SetActive(true);
    SetFalling(*capRB, broken);
    for (const auto& piece : brokenPieces) piece->SetActive(broken);
    for (const auto& body : brokenPieceRBs) SetFalling(*body, broken);
}

void Bottle::Hit() {
    // `SetBroken` sets the flag before anything is paid, so another hit during the shattering
    // earns nothing.
    if (isHit) return;
    SetBroken(true);
    hitSound.Play(*this);
    Vibrate(isVibrate, hitVibratePattern);
    if (ScoreSystem::instance) ScoreSystem::instance->AddScore(score);
    if (TimerSystem::Instance) TimerSystem::Instance->AddTime(timeToAdd);
    StartRoutine(Shattering());
}

Routine Bottle::Shattering() {
    constexpr int framesBeforeBurst = 3;
    for (int i = 0; i < framesBeforeBurst; ++i) co_await NextFrame();
    ScatterShards();
    // Requested before the fade, so that the next bottle does not wait for the shards to vanish.
    if (BottleCreator::Instance) BottleCreator::Instance->CreateBottle();

    if (fadeOutMaterial) {
        fadeOutMaterial->SetFadeMaterials(false);
        co_await Seconds(fadeOutMaterial->TotalFadeTime());
    }
    if (prefab && !prefabName.empty()) prefab->GetPrefab(prefabName).Destroy(GetNode());
}

void Bottle::ScatterShards() {
    for (const auto& shard : brokenPieceRBs) {
        // Each shard draws its own offset and force, so that the burst is uneven; the offset is
        // horizontal only.
        const Vec2 jitter = Rng().InsideUnitCircle() * explosionPositionVariation;
        const Vec3 origin = explosionPosT->Position() + Vec3{jitter.x, 0, jitter.y};
        shard->AddExplosionForce(Rng().Range(minMaxForcePower), origin, explosionRadius);
    }
}
