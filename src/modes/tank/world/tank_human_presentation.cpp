/*
 * Shows a man on foot: his stances, shooting and reloading, the feedback of a hit, and his death
 * as a ragdoll that fades out. OnWake records pose, gun placement and colours, and ResetForSpawn
 * puts them back for the next life. While he lives, two timers drive the sequence from shot to
 * reload to stance; once Die has run, OnFrame only fades the corpse and finally releases the
 * enemy. HitFeedback must precede Die, because the push that throws the body uses the direction it
 * stores.
 */
#include "modes/tank/world/tank_human_presentation.h"

#include <cmath>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "foundation/variables/variable_so.h"
#include "modes/shared/gun.h"
#include "modes/tank/world/tank_enemy.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float stanceFade = 0.15f, shootFade = 0.08f, reloadFade = 0.1f;  // seconds
constexpr float moveBlendDamping = 0.12f;                                  // seconds
constexpr float shortestReload = 0.1f, shortestCorpse = 0.1f, shortestFade = 0.01f;
constexpr float shortestHitDirection = 0.001f;    // squared
constexpr float shortestExplosionOffset = 0.01f;  // squared metres
constexpr float explosionAimHeight = 1;           // metres above the soldier that a blast throws him from
constexpr float bulletLift = 0.2f;
constexpr float sharedPush = 0.1f;  // of the whole push, to every ragdoll body

// The tolerance grows with the values, and its tiny floor lets two zeros count as equal under the
// strict comparison.
bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

Node& GunNode(const Gun& gun) {
    return gun.t ? *gun.t : gun.GetNode();
}

}  // namespace

// Has to run while the model is still untouched, as all that is recorded here serves as the rest
// state of later lives.
void TankHumanPresentation::OnWake() {
    enemy = GetNode().Find<TankEnemy>();
    RecordPose();
    if (gun) {
        const Node& node = GunNode(*gun);
        weaponParent = node.Parent();
        weaponPosition = node.LocalPosition();
        weaponRotation = node.LocalRotation();
        weaponScale = node.LocalScale();
    }
    RecordMaterials();
}

// Fills three lists in step, so one index gives a node and its rest position and rotation. The
// lambda is handed itself in order to recurse. Without an animator the lists stay empty and the
// reset skips the pose.
void TankHumanPresentation::RecordPose() {
    if (!animator) return;
    const auto record = [this](auto& self, Node& node) -> void {
        poseTransforms.emplace_back(node);
        restPositions.push_back(node.LocalPosition());
        restRotations.push_back(node.LocalRotation());
        for (Node* child : node.Children()) self(self, *child);
    };
    record(record, animator->GetNode());
}

// Keeps the original colours, because SetFade multiplies from them; fading from the current ones
// would compound. Renderers hidden at this point are left out and don't fade.
void TankHumanPresentation::RecordMaterials() {
    for (const Handle<ModelRenderer>& renderer : GetNode().FindAllInChildren<ModelRenderer>()) {
        if (!renderer || !renderer->IsEnabled() || !renderer->GetNode().IsActive()) continue;
        const std::size_t slots = std::max<std::size_t>(1, renderer->sharedMaterials.size());
        for (std::size_t slot = 0; slot < slots; ++slot) {
            materials.push_back({renderer, slot, renderer->OwnMaterial(slot).color});
        }
    }
}

// The bodies are made kinematic and the gun is hung back on its parent before the pose is
// restored, so physics no longer moves what is being placed. The animator restarts last, from the
// restored pose.
void TankHumanPresentation::ResetForSpawn() {
    IsDying = false;
    corpseRemaining = actionRemaining = reloadRemaining = 0;
    wasMoving = reloading = false;
    ShowRocket(true);
    ResetBodies();
    ResetGun();
    for (std::size_t i = 0; i < poseTransforms.size(); ++i) {
        if (!poseTransforms[i]) continue;
        poseTransforms[i]->SetLocalPosition(restPositions[i]);
        poseTransforms[i]->SetLocalRotation(restRotations[i]);
    }
    SetFade(1);
    ResetAnimator();
}

// The mirror of SwitchToRagdoll: the ragdoll's bodies and colliders go out of use and the living
// man's colliders come back.
void TankHumanPresentation::ResetBodies() const {
    for (const Handle<RigidBody>& body : rbs) {
        if (!body) continue;
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->SetKinematic(true);
    }
    for (const Handle<Collider>& collider : Colliders) {
        if (collider) collider->SetEnabled(false);
    }
    for (const Handle<Collider>& collider : collidersToDisable) {
        if (collider) collider->SetEnabled(true);
    }
}

void TankHumanPresentation::ResetGun() const {
    if (!gun) return;
    if (gun->rb) {
        gun->rb->SetVelocity({});
        gun->rb->SetAngularVelocity({});
        gun->rb->SetKinematic(true);
        gun->rb->useGravity = false;
    }
    Node& node = GunNode(*gun);
    // The parent comes first, since the recorded position, rotation and scale are relative to it.
    node.SetParent(weaponParent.Get(), /*keepWorldPose=*/false);
    node.SetLocalPosition(weaponPosition);
    node.SetLocalRotation(weaponRotation);
    node.SetLocalScale(weaponScale);
}

void TankHumanPresentation::ResetAnimator() const {
    if (!animator) return;
    animator->GetNode().SetActive(true);
    // Die switched it off to leave the body to physics.
    animator->SetEnabled(true);
    animator->applyRootMotion = false;
    animator->Rebind();
    animator->Evaluate(0);
    animator->Play(moveState);
    animator->SetFloat(moveXParameter, 0);
    animator->SetFloat(moveYParameter, 0);
    animator->SetFloat(shootSpeedParameter, 1);
    animator->SetFloat(reloadSpeedParameter, 1);
}

// A change during a shot or reload starts no fade, which would cut the action short; it is only
// remembered, and FinishAction picks the stance from it.
void TankHumanPresentation::SetMoving(bool moving) {
    if (IsDying || !animator || !animator->IsEnabled()) return;
    if (moving != wasMoving && actionRemaining <= 0) animator->CrossFade(moving ? moveState : aimState, stanceFade);
    wasMoving = moving;
    animator->SetFloat(moveYParameter, moving ? movementBlend : 0, moveBlendDamping, Time().Delta());
}

// Splits attackInterval between shooting and reloading: with 4 s and a shot of 1 s, 3 s are left
// to reload. The rocket stays visible until ProjectileLaunched hides it.
void TankHumanPresentation::Fire(float attackInterval) {
    if (IsDying) return;
    ShowRocket(true);
    reloading = false;
    actionRemaining = shootDuration;
    reloadRemaining = std::max(shortestReload, attackInterval - shootDuration);
    if (animator) animator->CrossFade(shootState, shootFade);
}

void TankHumanPresentation::ProjectileLaunched() const {
    ShowRocket(false);
}

void TankHumanPresentation::OnFrame() {
    const float dt = Time().Delta();
    if (IsDying) {
        corpseRemaining = std::max(0.0f, corpseRemaining - dt);
        // Stays at 1 until the last fadeDuration seconds, then falls evenly: with a fade of 2 s,
        // 0.5 s left gives 0.25.
        SetFade(std::clamp(corpseRemaining / std::max(shortestFade, fadeDuration), 0.0f, 1.0f));
        if (corpseRemaining <= 0 && enemy) enemy->Release();
        return;
    }
    if (actionRemaining <= 0) return;
    actionRemaining -= dt;
    if (actionRemaining <= 0) FinishAction();
}

// Runs once after the shot and, with animateReload, again after the reload; the rocket comes back
// only at the end.
void TankHumanPresentation::FinishAction() {
    if (!reloading && animateReload) {
        reloading = true;
        actionRemaining = reloadRemaining;
        if (animator) {
            // Stretches the clip to the time there is: 2 s of clip in 4 s play at half speed. Fire
            // keeps the divisor at 0.1 or more.
            animator->SetFloat(reloadSpeedParameter, reloadClipSeconds / reloadRemaining);
            animator->CrossFade(reloadState, reloadFade);
        }
        return;
    }
    reloading = false;
    ShowRocket(true);
    CrossFadeToStance(stanceFade);
}

void TankHumanPresentation::CrossFadeToStance(float seconds) const {
    if (animator) animator->CrossFade(wasMoving ? moveState : aimState, seconds);
}

void TankHumanPresentation::ShowRocket(bool on) const {
    if (loadedRocket) loadedRocket->SetActive(on);
}

// Stores the direction even when no effect can be shown, since PushFor needs it. The particles
// face back to where the hit came from.
void TankHumanPresentation::HitFeedback(Vec3 point, Vec3 direction) {
    lastHitDirection = SqrLength(direction) > shortestHitDirection ? Normalized(direction) : -GetNode().Forward();
    hitSound.Play(*this);
    if (!prefab) return;
    const std::string_view key = ParticleKey();
    if (key.empty()) return;
    prefab->GetPrefab(key).Create(point, LookRotation(-lastHitDirection));
}

// Without the setting, or at 1, the default effect is used; 0 and below select funParticle, 2 and
// above hitParticle.
std::string_view TankHumanPresentation::ParticleKey() const {
    if (!violentEffect) return defaultParticle;
    const int level = violentEffect->Value();
    if (level <= 0) return funParticle;
    return level == 1 ? defaultParticle : hitParticle;
}

// Only the first death counts. The animator is stopped before the ragdoll starts, as it would go
// on writing its pose over the physics.
void TankHumanPresentation::Die(TankDeathCause cause, std::optional<Vec3> explosionCenter) {
    if (IsDying) return;
    LastDeathCause = cause;
    const Push push = PushFor(cause, explosionCenter);
    IsDying = true;
    corpseRemaining = std::max(shortestCorpse, corpseLifetime);
    if (animator) animator->SetEnabled(false);
    SwitchToRagdoll(push);
    if (forceRB) {
        // On top of the share that each ragdoll body gets, this body takes the whole push. For a
        // bullet it goes without lift, though the shares keep theirs.
        const float lift = cause == TankDeathCause::SmallBullet ? 0 : push.lift;
        forceRB->AddImpulse(forcePower * push.multiplier * (push.direction + lift * axis::up));
    }
    ThrowGun();
    Cry();
}

// A blast throws him from its centre toward a point 1 m above his feet, so one on the ground 1 m
// away pushes up at 45 degrees before any lift. With no centre, or one within 0.1 m of that point,
// the last hit's direction serves.
TankHumanPresentation::Push TankHumanPresentation::PushFor(TankDeathCause cause,
                                                           std::optional<Vec3> explosionCenter) const {
    switch (cause) {
        case TankDeathCause::Explosion: {
            Push push{explosionForceMultiplier, explosionUpwardLift, lastHitDirection};
            if (explosionCenter) {
                const Vec3 away = GetNode().Position() + axis::up * explosionAimHeight - *explosionCenter;
                if (SqrLength(away) > shortestExplosionOffset) push.direction = Normalized(away);
            }
            return push;
        }
        case TankDeathCause::RunOver: return {runOverForceMultiplier, runOverUpwardLift, lastHitDirection};
        case TankDeathCause::SmallBullet: break;
    }
    return {1, bulletLift, lastHitDirection};
}

void TankHumanPresentation::SwitchToRagdoll(const Push& push) const {
    for (const Handle<Collider>& collider : collidersToDisable) {
        if (collider) collider->SetEnabled(false);
    }
    for (const Handle<Collider>& collider : Colliders) {
        if (collider) collider->SetEnabled(true);
    }
    const Vec3 impulse = sharedPush * forcePower * push.multiplier * (push.direction + push.lift * axis::up);
    for (const Handle<RigidBody>& body : rbs) {
        if (!body) continue;
        body->SetKinematic(false);
        // Clears any motion left on the freed body, so the impulse alone decides how it flies.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->AddImpulse(impulse);
    }
}

void TankHumanPresentation::ThrowGun() const {
    if (!gun) return;
    const bool bazooka = enemy && enemy->kind == TankEnemyKind::Bazooka;
    if (bazooka) {
        // A long tube would catch on the falling body.
        const Node& gunNode = GunNode(*gun);
        const auto gunColliders = gunNode.FindAllInChildren<Collider>();
        for (const Handle<Collider>& own : GetNode().FindAllInChildren<Collider>()) {
            // The gun's own colliders are passed over, so that only pairs of gun and body are
            // ignored.
            if (!own || own->GetNode().IsWithin(gunNode)) continue;
            for (const Handle<Collider>& part : gunColliders) {
                if (part) Service<Physics>().IgnoreCollision(*part, *own);
            }
        }
    }
    gun->ThrowUp(GetNode(), /*tumble=*/bazooka);
}

void TankHumanPresentation::Cry() const {
    if (!audioSource || deadSound.empty()) return;
    audioSource->pitch = Rng().Range(pitchMin, pitchMax);
    audioSource->PlayOneShot(Rng().Pick(deadSound));
}

// Does nothing while the value is unchanged, which spares the materials during the opaque part of
// a corpse's time. A colour recorded with alpha 0.8 is drawn at 0.4 when the fade is 0.5.
void TankHumanPresentation::SetFade(float alpha) {
    if (Approximately(alpha, fadeAlpha)) return;
    fadeAlpha = alpha;
    for (const Tinted& tinted : materials) {
        if (tinted.renderer)
            tinted.renderer->OwnMaterial(tinted.slot).color = tinted.color.WithAlpha(tinted.color.a * alpha);
    }
}

}  // namespace Tulvarin::TankMode
