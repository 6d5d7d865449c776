#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/haptics.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "foundation/audio/sound_setting.h"
#include "modes/zombie/hero/zombie_arm.h"

class AudioSource;
class BoolSO;
class Camera;
class CharacterHealth;
class Collider;
class ModelRenderer;
class ParticleSystem;
class ZombieEnemy;
class ZombieShoulderCamera;

/// The player's body in a zombie run. It follows the street anchor that the run moves, turns toward its facing,
/// walks, runs, salutes and dies on its base layer and shoots, reloads and slashes on "Upper Actions"; it lunges at
/// a knifed zombie, tests the blade against it, and plays the shot, knife, empty-click and reload cues.
class ZombieHero final : public Component, public IIKGoals {
public:
    /// A sound and a buzz at a share of the reload.
    struct ReloadCue {
        float progress = 0;
        SoundSetting sound;
        HapticPattern haptic;
    };

    /// How a knife action drives the blade at a share of its time: the knife arm's weight over the animation, and the
    /// reach from drawn back (0) to driven through the contact point (1).
    struct KnifeTiming {
        float weight = 0;
        float reach = 0;
    };

    static constexpr const char* actionLayerName = "Upper Actions";

    ZombieHero();

    Handle<Node> pistol, dagger, bladeTip, laserEmitter;
    Handle<ParticleSystem> muzzle;
    Handle<AudioSource> audioSource;
    const AudioClip* shot = nullptr;
    const AudioClip* slash = nullptr;
    AudioClips knifeImpactClips;
    float knifeSwingVolume = 0.65f, knifeImpactVolume = 0.95f;
    SoundSetting shootNoBulletSound;
    HapticPattern shootNoBulletVibratePattern;
    std::string shotClip = "Shoot", slashLeftClip = "Left", slashRightClip = "Right", reloadClip = "Reload";
    std::vector<ReloadCue> reloadCues;  // by rising progress
    Vec3 handOffset{0.16f, 0.04f, 0.5f};
    Vec3 supportGrip{-0.055f, -0.035f, -0.052f};
    Vec3 pistolAimEuler{0, 90, 0};
    float blendTime = 0.18f;                                    // seconds
    float facingSpeed = 14;                                     // per second
    float walkAnimationSpeed = 1.7f, runAnimationSpeed = 4.5f;  // metres a second at rate 1
    float runFootSpacing = 0.75f;
    Handle<CharacterHealth> hitEffects;
    Handle<Camera> aimCamera;  // set by the run
    Handle<ZombieShoulderCamera> aimController;
    Handle<Node> streetAnchor;
    bool freeAim = true;
    float facingYaw = 0;  // degrees
    float maxLunge = 2.5f, bladeContactDistance = 0.65f;
    float contactFraction = 0.42f;
    float bladeContactLength = 0.17f;
    float knifeFollowThrough = 0.075f;
    Vec3 knifeThrust{-0.18f, -0.72f, 0.38f};
    Vec3 knifeElbowHint{1, -0.65f, 0};
    float knifeTargetSmoothing = 0.045f;
    float knifeWristTurnSpeed = 760;  // degrees a second
    Handle<ModelRenderer> rightHandMesh;
    Mesh saluteHandMesh;
    Vec3 saluteWristOffset{0.235f, 0.023f, 0.181f};
    Vec3 saluteFingerDirection{-0.62f, 0.785f, 0};
    Vec3 saluteElbowHint{0.91f, -0.48f, 0.12f};
    float saluteStanceWidth = 0.24f;
    float saluteBlendSeconds = 0.32f;
    float deathPlaybackSpeed = 1.55f;
    Vec3 deathWeaponVelocity{0.35f, 3.2f, -0.6f};  // metres a second, in the world, whichever way the avatar faces

    Node& Track() const;
    Vec3 ChestPosition() const;
    Vec3 CombatCenter() const { return ChestPosition(); }
    Vec3 TorsoPosition() const;
    Vec3 BodyPosition() const;
    bool IsDead() const { return dead; }
    bool KnifeActive() const { return action == "Left" || action == "Right"; }
    bool Reloading() const { return action == "Reload"; }
    bool Saluting() const { return saluting; }
    bool CanAimWeapon() const { return freeAim && !Reloading() && !KnifeActive() && !saluting; }
    float ActionProgress() const;
    float WeaponTransition() const;
    float Speed() const { return speed; }
    float SaluteWeight() const { return saluteWeight; }
    float ActionWeight() const { return actionWeight; }
    Vec3 KnifeOffset() const { return knifeOffset; }
    const std::string& CurrentAction() const { return action; }

    void SetBriefingPose(bool active);
    void PlayAction(std::string_view state, float duration);
    void EndAction();
    float ClipDuration(std::string_view state);
    void Die();
    void UpdateLocomotion(Vec3 previous, float dt);
    void StartReloadFeedback(const BoolSO* vibration);
    void UpdateReloadFeedback(float progress, const BoolSO* vibration);
    void PlayEmptyShot(const BoolSO* vibration);
    void Sound(const AudioClip* clip);
    void StepIntoStrike(Handle<ZombieEnemy> target, float contact);
    void PlayKnifeSwing();
    void PlayKnifeImpact();
    bool BladeTouches(const Collider& target) const;
    void ApplyCombatPose(Quat direction);
    void SolveKnifeArm();
    /// `contact` is the share of the action at which the blade meets the head.
    static KnifeTiming KnifeTimingAt(float progress, float contact);
    /// The hand's rotation on the knife, in the avatar's space.
    Quat KnifeGrip() const { return knifeGripLocal; }

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void SetIKGoals(Animator& animator, int layer) override;

private:
    /// Faces the knifed zombie and sets how far the lunge goes.
    void AimLunge();
    void StandForSalute(Animator& animator);
    void GroundRunningFeet(Animator& animator);
    /// Which way the blade points across the forearm, square to it.
    Vec3 BladeSide(Vec3 forearm, Vec3 thrust, Vec3 fallback) const;
    void PoseSaluteArm(float dt);

    Handle<Animator> body;
    Handle<Node> chest, hips, rightHand, head;
    std::optional<ZombieArm> knifeArm, supportArm;
    Vec3 bladeInHand;
    Quat bladeFrameInHand;
    float chestOffset = 0;
    std::string action;  // empty for none
    float actionStarted = 0, actionDuration = 0, actionUntil = 0, actionBlendTime = 0, actionWeight = 0;
    int actionLayer = -1;
    float speed = 0;
    bool dead = false, saluting = false;
    float saluteWeight = 0;
    Mesh combatHandMesh;
    int nextReloadCue = 0;
    int lastKnifeImpact = -1;
    Handle<ZombieEnemy> knifeTarget;
    Vec3 knifeOffset, knifeContactPoint, knifeTargetVelocity;
    Vec3 knifeForearmLocal;
    Quat knifeGripLocal;
    bool knifePoseReady = false;
};
