#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/audio/sound_setting.h"
#include "modes/tank/match/tank_types.h"

class AudioSource;
class Gun;
class IntSO;
class PrefabsSO;

namespace Tulvarin::TankMode {

class TankEnemy;

/// The body of a man on foot: it walks, aims, shoots and reloads as its enemy tells it, bleeds where it is hit, and
/// dies as a ragdoll thrown by what killed it. The corpse fades and then hands the enemy back to its pool; a new spawn
/// puts the body, the gun and the colliders back as they were.
class TankHumanPresentation final : public Component {
public:
    static constexpr const char* moveXParameter = "Move X";
    static constexpr const char* moveYParameter = "Move Y";
    static constexpr const char* shootSpeedParameter = "Shoot Speed";
    static constexpr const char* reloadSpeedParameter = "Reload Speed";
    static constexpr float reloadClipSeconds = 5.333333f;  // of the reload animation at speed 1

    Handle<Animator> animator;  // its node holds the pose
    Handle<Gun> gun;            // thrown away on death
    std::vector<Handle<RigidBody>> rbs;
    std::vector<Handle<Collider>> Colliders;           // the ragdoll's, on only in death
    std::vector<Handle<Collider>> collidersToDisable;  // the living body's, off in death
    Handle<RigidBody> forceRB;                         // takes the whole push
    float forcePower = 50;
    float explosionForceMultiplier = 3;
    float explosionUpwardLift = 0.65f;
    float runOverForceMultiplier = 0.35f;
    float runOverUpwardLift = 0.05f;
    float corpseLifetime = 5;  // seconds from death until the body is gone
    float fadeDuration = 1;    // seconds, at the end of that
    std::string moveState = "Move Normal";
    std::string aimState = "Move Aim";
    std::string shootState = "Shoot";
    std::string reloadState = "Reload";
    float movementBlend = 2;      // of "Move Y" while moving
    float shootDuration = 0.83f;  // seconds
    float launchDelay = 0.18f;    // seconds from the start of the shot to the launch
    bool animateReload = false;
    Handle<Node> loadedRocket;
    Handle<AudioSource> audioSource;
    AudioClips deadSound;
    float pitchMin = 0.9f;
    float pitchMax = 1.1f;
    SoundSettingMulti hitSound;
    PrefabsSO* prefab = nullptr;  // of the hit particles
    const IntSO* violentEffect = nullptr;
    std::string defaultParticle = "Bullet Hit Enemy Default";  // 1, or no setting
    std::string hitParticle = "Bullet Hit Enemy";              // 2 or more
    std::string funParticle = "Bullet Hit Enemy Fun";          // 0 or less

    bool IsDying = false;
    TankDeathCause LastDeathCause = TankDeathCause::SmallBullet;
    /// Shooting or reloading.
    bool IsReloading() const { return actionRemaining > 0; }
    /// The opacity factor last applied; -1 before any.
    float FadeAlpha() const { return fadeAlpha; }
    Vec3 LastHitDirection() const { return lastHitDirection; }

    void ResetForSpawn();
    void SetMoving(bool moving);
    /// Starts the shot; the enemy launches `launchDelay` later.
    void Fire(float attackInterval);
    void ProjectileLaunched() const;
    void HitFeedback(Vec3 point, Vec3 direction);
    /// Once.
    void Die(TankDeathCause cause, std::optional<Vec3> explosionCenter);
    void SetFade(float alpha);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    struct Push {  // of the death
        float multiplier = 1;
        float lift = 0;
        Vec3 direction;
    };

    void RecordPose();
    void RecordMaterials();
    void ResetBodies() const;
    void ResetGun() const;
    void ResetAnimator() const;
    void FinishAction();
    void CrossFadeToStance(float seconds) const;
    void ShowRocket(bool on) const;
    std::string_view ParticleKey() const;
    Push PushFor(TankDeathCause cause, std::optional<Vec3> explosionCenter) const;
    void SwitchToRagdoll(const Push& push) const;
    void ThrowGun() const;
    void Cry() const;

    Handle<TankEnemy> enemy;
    std::vector<Handle<Node>> poseTransforms;
    std::vector<Vec3> restPositions;
    std::vector<Quat> restRotations;
    Handle<Node> weaponParent;
    Vec3 weaponPosition;
    Quat weaponRotation;
    Vec3 weaponScale{1};  // a thrown gun keeps its size under the body, which scales it, and takes it back here
    /// One of this body's own material copies, with its colour as it was at the wake.
    struct Tinted {
        Handle<ModelRenderer> renderer;
        std::size_t slot = 0;
        Color color;
    };
    std::vector<Tinted> materials;
    float corpseRemaining = 0;
    float actionRemaining = 0;
    float reloadRemaining = 0;
    bool wasMoving = false;
    bool reloading = false;
    float fadeAlpha = -1;
    Vec3 lastHitDirection;
};

}  // namespace Tulvarin::TankMode
