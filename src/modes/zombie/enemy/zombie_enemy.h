#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"
#include "modes/round/ui_indicator_enemy_shoot.h"
#include "modes/zombie/enemy/zombie_enemy_profile.h"
#include "modes/zombie/hero/zombie_arm.h"
#include "modes/zombie/run/zombie_stage_settings.h"

class AudioSource;
class CapsuleCollider;
class CharacterHealth;
class Collider;
class ParticleSystem;
class SkinnedMeshRenderer;
class ZombieGameplayManager;
class ZombieNavigation;
class ZombieRagdoll;

/// One zombie of a run. It does not run by itself: the run ticks it every frame of a street or a crossroads, and
/// after the player's death lets it feed. It lies in ambush or stands until the player comes near, pursues him down
/// the street and round parked cars, strikes in melee or throws and shoots from afar, and dies as a ragdoll.
class ZombieEnemy final : public Component, public IIKGoals {
public:
    using Kind = ZombieKind;

    static constexpr std::array<std::string_view, 5> WalkPoses{"Walk", "Walk B", "Walk C", "Walk D", "Walk E"};
    static constexpr std::array<std::string_view, 5> IdlePoses{"Idle", "Idle B", "Idle C", "Idle D", "Idle E"};

    // Set on the template; `Configure` overwrites those that come from the profile
    Kind kind = Kind::Biter;
    Handle<Animator> animator;
    Handle<Node> head;                                    // ranged-attack warnings follow it
    Handle<Node> hand;                                    // the right hand, holding the weapon
    Handle<Node> macheteModel, bottleModel, pistolModel;  // hidden on the template
    Handle<Node> weaponFinger;
    Vec3 weaponFingerDirection{0.38f, 0.92f, 0};  // hand space
    std::vector<Handle<SkinnedMeshRenderer>> outfitParts;
    Handle<Node> gunMuzzle;
    Handle<ParticleSystem> muzzleFlash;
    const AudioClip* gunshot = nullptr;
    std::string gunfireClip = "Fire Gun";  // the state whose clip the shot plays
    Vec3 gunAimEuler{0, 90, 0};            // degrees
    float gunRaiseTime = 0.28f;
    float gunAimTime = 0.62f;
    float gunfireDuration = 0.42f;
    Handle<AudioSource> voice;
    AudioClips growls, attacks, deaths;
    float growlVolume = 0.25f, attackVoiceVolume = 0.45f, deathVoiceVolume = 0.4f;
    Vec2 voicePitchRange{0.91f, 1.08f};
    Vec2 growlInterval{7, 12};  // seconds
    float approachSpeed = 1.5f;
    float range = 1.15f;
    float attackInterval = 1.7f;
    float contactFraction = 0.45f;
    float attackDuration = 0.9f;
    float meleeStep = 0.28f;
    Vec2 attackClipWindow{0.44f, 1.58f};
    std::string macheteSlash = "Slash", macheteBackslash = "Slash B";
    float backslashContactFraction = 0.36f;
    Vec3 bottleReadyOffset{0.31f, -0.035f, -0.015f};
    Vec3 bottleWindupOffset{0.36f, 0.055f, -0.35f};
    Vec3 bottleReleaseOffset{0.2f, 0.03f, 0.52f};
    Vec3 bottleFollowThrough{0.1f, -0.44f, 0.36f};
    float releaseFraction = 0.68f;
    float damage = 12;
    float crossfade = 0.19f;
    float wakeDistance = 23;
    Handle<ZombieRagdoll> ragdoll;
    Handle<ZombieNavigation> navigation;
    std::string kneelClip = "Kneel";
    float kneelSeconds = 1, kneelClipStart = 0.6f;
    float weaponTossUp = 2.7f;
    Handle<CharacterHealth> hitEffects;
    Handle<CapsuleCollider> headCollider;
    std::string riseClip = "Rise";
    std::array<float, 5> walkAnimationSpeeds{0.534f, 0.518f, 0.533f, 0.49f, 1.154f};

    ZombieEnemy();

    void Configure(const ZombieEnemyProfile& profile);
    void Initialize(ZombieGameplayManager& owner, const ZombieStageSettings::Difficulty& difficulty);
    void SetAmbush();
    void Tick(float dt);
    void TickFeeding(float dt);
    void BeginFeeding(float angle, int order);
    void HoldForKnife();
    void CancelHeldKnife();
    void Die(bool bullet, bool explosive, std::optional<Vec3> direction, bool missile);
    void HideAttackWarning();

    bool Alive() const { return alive; }
    bool IsAmbush() const { return isAmbush; }
    bool Risen() const { return risen; }
    bool CanBeShot() const { return alive && (!isAmbush || risen); }
    bool BlocksPlayer() const { return alive; }
    bool IsRanged() const { return kind == Kind::Thrower || kind == Kind::Shooter; }
    bool IsFeeding() const { return isFeeding; }
    bool IsHeldByKnife() const { return heldByKnife; }
    float AttackRange() const;
    float BlockingDistance() const;
    std::string_view IdlePose() const { return IdlePoses[walkVariant]; }
    Vec3 HeadPoint() const;
    float AttackPower() const { return hitPower; }
    int PointsPerKill() const { return pointsPerKill; }
    bool IsHead(const Collider& collider) const;
    Handle<Collider> HeldBottleTarget() const;
    bool IsHeldBottle(const Collider& collider) const;
    /// The last body state asked for; empty at first.
    const std::string& State() const { return state; }
    /// Metres along the street within which it leaves the street and makes for the player; rolled once.
    float DirectPursuitDistance() const { return directPursuitDistance; }

    /// Where the thrower's hand stands, from the head point in its own space, and how far the bottle tilts (degrees
    /// about its right), at a share of a throw.
    struct ThrowPose {
        Vec3 handOffset;
        float tilt = 0;
    };
    ThrowPose ThrowPoseAt(float progress) const;

protected:
    void OnWake() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void SetIKGoals(Animator& animator, int layer) override;

private:
    void WalkToward(Vec3 goal, float step, float dt);
    void Pose(std::string_view name);
    void Growl();
    void PlayVoice(const AudioClips& clips, float volume, bool interrupt);
    void KeepFootAboveGround(Animator& body, BodySide foot);
    void StartAttack(Vec3 player, float distance);
    void StartMeleeClip(std::string_view name, Vec2 window, float duration);
    void Turn(Vec3 direction, float rate, float dt);
    void ShowHeldItem();
    void TossHeldItem(Vec3 velocity, bool extinguishOnLanding);
    void Fire();
    const ZombieStageSettings& Settings() const;
    Vec3 PlayerPosition() const;
    Vec3 Surface(Vec3 point) const;
    float Paced(float seconds) const;
    void PoseFinger(Vec3 handDirection);
    void PoseThrow(float dt);
    void PoseGun(float dt);

    bool alive = true;
    bool isAmbush = false, rising = false, risen = false;
    float riseStarted = 0;
    float directPursuitDistance = 0;
    Handle<ZombieGameplayManager> game;
    float pace = 1, hitPower = 0;
    float nextAttack = 0, hitAt = 0, finishAt = 0, attackBegan = 0;
    bool attacking = false, meleeAttack = false, dealtHit = false;
    float activeContactFraction = 0.45f;
    Vec3 strikeStart, strikeEnd;
    bool alternateStrike = false;
    int walkVariant = 0;
    std::string state;
    float nextGrowl = 0;
    const AudioClip* lastVoice = nullptr;
    int pointsPerKill = 10;
    bool heldByKnife = false;
    float speedBeforeKnife = 1;
    ShotWarning attackWarning;
    bool joiningFeast = false, kneeling = false, isFeeding = false;
    Vec3 feedingOffset;
    float feedingStart = 0, kneelStarted = 0;
    std::optional<ZombieArm> rightArm;
    Handle<Node> leftFoot, rightFoot;
    Handle<Node> heldItem;
    Handle<Collider> bottleCollider;
    Quat bottleInHand, pistolInHand;
    float throwPoseWeight = 0;
    float gunRaised = 0, gunRaiseEnds = 0;
    bool gunWarningStarted = false;
};
