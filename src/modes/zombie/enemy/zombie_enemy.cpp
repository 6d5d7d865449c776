/*
 * Runs one zombie from its set-up through pursuit and attack to its death or the feast. Configure
 * fixes the kind and its looks, and Initialize ties it to a game. Tick then moves it and times its
 * attacks, while OnLateFrame poses the weapon arm and lets go of bottles and bullets. The two
 * share the attack's clock times and dealtHit: a ranged attack cannot end in Tick until the late
 * step has set that flag. The state string names the current pose and also steers the logic.
 */
#include "modes/zombie/enemy/zombie_enemy.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "modes/zombie/city/zombie_navigation.h"
#include "modes/zombie/city/zombie_street.h"
#include "modes/zombie/enemy/zombie_dropped_weapon.h"
#include "modes/zombie/enemy/zombie_ragdoll.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/hud/zombie_hud.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "modes/zombie/run/zombie_late_order.h"

namespace {

constexpr float meleeRangeCap = 1.35f;          // metres; a melee kind never strikes from further
constexpr float reachSlack = 0.025f;            // metres within reach that count as in reach
constexpr float missSlack = 0.42f;              // metres beyond reach at which a melee hit still lands
constexpr float lungeStartShare = 0.33f;        // of the way to contact at which the lunge begins
constexpr float lungeKeepOff = 0.5f;            // metres a lunge stops short of the player
constexpr float faceRate = 10;                  // per second, turning toward the player
constexpr float walkTurnRate = 12;              // per second, turning toward the way it walks
constexpr float strideMatchRate = 15;           // per second, the walk's playback speed matching the ground speed
constexpr float waitSpeedRate = 14;             // per second, the playback speed easing back while it waits
constexpr float pursuitWakeMargin = 3;          // metres beyond the pursuit distance at which it wakes
constexpr Vec2 firstGrowlDelay{0.4f, 3};        // seconds
constexpr float droppedWeaponSeconds = 8;       // how long a let-go weapon lies about
constexpr float droppedWeaponBackThrow = 0.9f;  // metres a second backward, at a death
constexpr float feastWalkBoost = 1.3f;          // on the approach speed, walking to the feast
constexpr float feastArrival = 0.12f;           // metres from its spot at which it has arrived
constexpr float feastFacingDot = 0.95f;
constexpr float throwPoleDrop = 0.68f;                   // of the down axis in the thrower's elbow hint
constexpr Vec3 bottleFingerDirection{-0.42f, 0.91f, 0};  // hand space, the finger round the bottle's neck
constexpr float throwLift = 0.17f;                       // metres the hand arcs up during the throw
constexpr float gunLowerForward = 0.48f;                 // the lowered gun points this much forward for each down
constexpr float shortestGunRaise = 0.05f;                // seconds
constexpr float gunfireCrossfade = 0.095f;               // seconds at most

float Now() {
    return static_cast<float>(Time().Now());
}

/// The share of a rate's way covered in `dt`.
float Approach(float rate, float dt) {
    // The result does not depend on how time is cut into frames: two half steps leave the same
    // remainder as one whole step. At a rate of 10, a step of 0.1 s covers 63 percent of the way.
    return Clamp01(1 - std::exp(-rate * dt));
}

// Eases in and out with no speed at either end: 0.25 gives about 0.16, and 0.5 gives 0.5.
float Smooth(float x) {
    x = Clamp01(x);
    return x * x * (3 - 2 * x);
}

/// 0 on an empty interval.
float Share(float value, float from, float length) {
    return length > 0 ? Clamp01((value - from) / length) : 0;
}

bool IsWalkPose(std::string_view state) {
    return std::ranges::find(ZombieEnemy::WalkPoses, state) != ZombieEnemy::WalkPoses.end();
}

const ZombieStageSettings defaultSettings;

}  // namespace

ZombieEnemy::ZombieEnemy() {
    lateOrder = ZombieLateOrder::zombieArms;
}

// Set up

void ZombieEnemy::Configure(const ZombieEnemyProfile& profile) {
    // Checked before any field changes, because the draw of an outfit below needs at least one to
    // pick from.
    if (profile.outfits.empty()) throw std::invalid_argument("A zombie profile needs at least one outfit");
    kind = profile.kind;
    pointsPerKill = profile.pointsPerKill;
    approachSpeed = profile.approachSpeed;
    range = profile.range;
    damage = profile.damage;
    attackInterval = profile.attackInterval;
    attackDuration = profile.attackDuration;
    attackClipWindow = profile.attackClipWindow;
    contactFraction = profile.contactFraction;
    attacks = profile.attackVoices;

    // Drawn once here. The same number picks the walk pose and its entry in walkAnimationSpeeds,
    // so the two lists must stay in step.
    walkVariant = Rng().Range(0, static_cast<int>(WalkPoses.size()));
    alternateStrike = Rng().Value() < 0.5f;

    const ZombieEnemyProfile::Outfit& outfit = profile.outfits[Rng().Index(profile.outfits.size())];
    for (const auto& part : outfitParts) {
        if (!part) continue;
        // The template may hide a part by its object or by its renderer; a worn part is shown both ways.
        const std::string& partName = part->GetNode().name;
        const bool worn = partName == outfit.head || partName == outfit.body || partName == outfit.legs;
        part->GetNode().SetActive(worn);
        part->SetEnabled(worn);
    }
    // Heads differ in size, so the collider that decides head hits takes the measures of the
    // chosen one.
    if (headCollider) {
        headCollider->center = outfit.headCenter;
        headCollider->height = outfit.headHeight;
        headCollider->radius = outfit.headRadius;
    }

    // A biter holds nothing, and showing or tossing an empty item does nothing.
    switch (kind) {
        case Kind::Shooter: heldItem = pistolModel; break;
        case Kind::Thrower: heldItem = bottleModel; break;
        case Kind::Machete: heldItem = macheteModel; break;
        case Kind::Biter: heldItem = {}; break;
    }
    ShowHeldItem();

    if (kind == Kind::Thrower && bottleModel) {
        bottleCollider = bottleModel->FindInChildren<Collider>();
        // The bottle's turn as seen from the hand. PoseThrow inverts it to find the wrist that
        // gives the bottle a wanted direction.
        if (hand) bottleInHand = Inverse(hand->Rotation()) * bottleModel->Rotation();
    }
}

void ZombieEnemy::Initialize(ZombieGameplayManager& owner, const ZombieStageSettings::Difficulty& difficulty) {
    // Drawn only the first time, so a repeated call keeps the zombie's habit. The limits may come
    // in either order and are at least 1 m: (6, 0.5) draws between 1 and 6.
    if (!game) {
        const ZombieStageSettings& settings = owner.settings ? *owner.settings : defaultSettings;
        const Vec2 pursuit = settings.directPursuitDistanceRange;
        directPursuitDistance =
            Rng().Range(std::max(1.0f, std::min(pursuit.x, pursuit.y)), std::max(1.0f, std::max(pursuit.x, pursuit.y)));
    }
    game = owner;
    pace = difficulty.pace;
    // Worked out from the base damage, so repeated calls don't pile up multipliers.
    hitPower = damage * difficulty.damageMultiplier;
    nextGrowl = Now() + Rng().Range(firstGrowlDelay);
    // One in ambush is held still in its rising clip, which a new pose or speed would break.
    if (!isAmbush) {
        if (animator) animator->speed = 1;
        Pose(IdlePose());
    }
}

void ZombieEnemy::SetAmbush() {
    risen = false;
    isAmbush = true;
    if (animator) {
        animator->Play(riseClip, 0);
        // A speed of 0 freezes the body until Tick plays the clip again.
        animator->speed = 0;
    }
}

void ZombieEnemy::OnWake() {
    if (animator) {
        rightArm.emplace(*animator, true);
        leftFoot = animator->Bone(HumanBone::LeftFoot);
        rightFoot = animator->Bone(HumanBone::RightFoot);
        // Takes the foot goals only if nothing else has them.
        if (!animator->ikGoals) animator->ikGoals = Handle<IIKGoals>(static_cast<IIKGoals*>(this), *this);
    }
    // Read at waking as the pistol's rest in the hand; PoseGun inverts it.
    if (pistolModel) pistolInHand = pistolModel->LocalRotation();
}

void ZombieEnemy::OnDisable() {
    HideAttackWarning();
}

// The street

void ZombieEnemy::Tick(float dt) {
    // While held by the knife, no movement or attack goes on, but the clock that the attack times
    // are measured against does.
    if (heldByKnife || !alive || !game) return;
    const float now = Now();
    const Vec3 player = PlayerPosition();
    const Vec3 position = GetNode().Position();
    const Vec3 toPlayer = Flattened(player - position);
    const float distance = Length(toPlayer);

    // In ambush it stays put until the player is near enough, then rises on the spot. The usual
    // behaviour starts only after the full rise.
    if (isAmbush && !risen) {
        const ZombieStageSettings& settings = Settings();
        if (!rising) {
            if (distance > settings.ambushWakeDistance) return;
            rising = true;
            riseStarted = now;
            if (animator) {
                animator->Play(riseClip, 0);
                // Makes the clip last as long as the rise: 2 s of clip in a 1 s rise plays at
                // double speed.
                animator->speed = animator->Duration(riseClip) / std::max(settings.ambushRiseSeconds, 1e-3f);
            }
            Growl();
        }
        if (now - riseStarted < settings.ambushRiseSeconds) return;
        risen = true;
        // Pose ignores a name that is already current, so clearing it makes sure the next pose is
        // played.
        state.clear();
    }

    // Far from the player it stays asleep, but an attack under way is carried through.
    if (!attacking && distance > std::max(wakeDistance, directPursuitDistance + pursuitWakeMargin)) return;

    const float reach = AttackRange();
    // Turns on the spot here; on the move, WalkToward turns it along its path instead.
    if (distance > 0.01f && (attacking || distance <= reach + reachSlack)) Turn(toPlayer, faceRate, dt);

    if (attacking) {
        if (meleeAttack) {
            const float t = (now - attackBegan) / Paced(attackDuration);
            const float f = activeContactFraction;
            // The lunge's share of the way: 0 at first, rising to 1 at contact, then back to 0 at
            // the end. With contact at 0.5 it sets off at 0.165, is full at 0.5 and halfway back
            // at 0.75. The division by f happens only when t is below it, so f is then above 0.
            const float s =
                t < f ? Clamp01((t - lungeStartShare * f) / ((1 - lungeStartShare) * f)) : 1 - Share(t, f, 1 - f);
            GetNode().SetPosition(Surface(Lerp(strikeStart, strikeEnd, Smooth(s))));
            if (!dealtHit && now >= hitAt) {
                // Set whether or not the blow lands, so a player who has stepped back costs it the
                // strike. With a reach of 1.35 m, a hit still counts up to 1.77 m.
                dealtHit = true;
                if (distance <= reach + missSlack) game->EnemyContact(hitPower, game->hero->CombatCenter(), {});
            }
        }
        if (now < finishAt) return;
        // The shot or throw happens in the late step. Without this wait, a long frame could end
        // the attack before the weapon went off.
        if ((kind == Kind::Shooter || (kind == Kind::Thrower && state == "Throw")) && !dealtHit) return;
        attacking = false;
        // Brings back the bottle that PoseThrow hid on release.
        ShowHeldItem();
    }

    const Vec3 streetForward = Flattened(game->Forward());
    // How far the zombie stands in front of the player along the street; negative means behind.
    const float ahead = Dot(position - player, streetForward);
    const bool mayDetour = ahead <= std::max(reach, directPursuitDistance);
    Vec3 goal = player;
    const bool detouring =
        navigation && game->city &&
        navigation->TryGetRearCarWaypoint(*game->city, position, player, streetForward, mayDetour, goal);
    // Far ahead, it walks down the street in its own line instead of closing in sideways. At 20 m
    // ahead and 3 m to the side, it makes for the spot 3 m beside the player, until it is within
    // its pursuit distance.
    if (!mayDetour && !detouring) goal = position - streetForward * ahead;

    if (distance > reach + reachSlack || detouring) {
        float step = approachSpeed * pace * dt;
        // Stops the step at the edge of its reach. A detour is not cut short, as its goal is a
        // waypoint and not the player.
        if (!detouring) step = std::min(step, distance - reach);
        WalkToward(goal, step, dt);
        if (now >= nextGrowl) {
            Growl();
            // Drawn again even when the growl was refused, so it doesn't ask every frame.
            nextGrowl = now + Rng().Range(growlInterval);
        }
        return;
    }

    if (now < nextAttack) {
        if (animator) animator->speed += Approach(waitSpeedRate, dt) * (pace - animator->speed);
        Pose(IdlePose());
        return;
    }

    StartAttack(player, distance);
    // The pause counts from the attack's end, so this must follow StartAttack, which sets
    // finishAt.
    nextAttack = finishAt + Paced(attackInterval);
}

// Fixes the attack's clock times: when it lands or lets go, and when it is over. Tick and the late
// step only compare against them.
void ZombieEnemy::StartAttack(Vec3 player, float distance) {
    const float now = Now();
    attacking = true;
    meleeAttack = kind == Kind::Biter || kind == Kind::Machete;
    dealtHit = false;
    attackBegan = now;
    activeContactFraction = contactFraction;
    const float duration = Paced(attackDuration);
    Vec2 window = attackClipWindow;

    if (kind == Kind::Shooter) {
        if (animator) animator->speed = 1;
        Pose("Aim Gun");
        gunWarningStarted = false;
        // These times are provisional: PoseGun sets them anew once the gun is really up. Returning
        // here also means that a shooter gives no attack cry.
        gunRaiseEnds = now + gunRaiseTime;
        hitAt = gunRaiseEnds + gunAimTime;
        finishAt = hitAt + Paced(gunfireDuration);
        return;
    }

    if (meleeAttack) {
        strikeStart = GetNode().Position();
        // Stops half a metre short of the player: from 1.3 m away it goes at most 0.8 m, and from
        // closer than 0.5 m it stays where it is.
        const float lunge = std::min(meleeStep, std::max(0.0f, distance - lungeKeepOff));
        if (navigation && game && game->city) {
            strikeEnd = navigation->Step(*game->city, strikeStart, player, lunge);
        } else {
            strikeEnd = Surface(MoveTowards(strikeStart, Vec3{player.x, strikeStart.y, player.z}, lunge));
        }
    }

    if (kind == Kind::Thrower) {
        // A mark for the logic only. The body fades to its idle clip while PoseThrow moves the
        // arm.
        state = "Throw";
        if (animator) {
            animator->speed = 1;
            animator->CrossFade(IdlePose(), crossfade);
        }
    } else if (kind == Kind::Machete) {
        const std::string& clip = alternateStrike ? macheteBackslash : macheteSlash;
        // The machete's clips are played whole when the animator has them; otherwise the profile's
        // window stands.
        if (animator && animator->HasState(clip)) window = {0, animator->Duration(clip)};
        if (alternateStrike) activeContactFraction = backslashContactFraction;
        StartMeleeClip(clip, window, duration);
    } else {
        StartMeleeClip(alternateStrike ? "Attack B" : "Attack", window, duration);
    }
    // Successive melee attacks take turns between the two strikes; Configure draws which comes
    // first.
    alternateStrike = !alternateStrike;

    PlayVoice(attacks, attackVoiceVolume, true);

    if (kind == Kind::Thrower) {
        hitAt = now + duration * releaseFraction;
        finishAt = now + duration;
        // The warning runs for exactly the time left until release.
        if (game && game->hud) attackWarning = game->hud->WarnRangedAttack(head, hitAt - now);
    } else {
        // The fraction must be the one Tick reads for the lunge, so that the blow falls when the
        // body is furthest forward.
        hitAt = now + duration * activeContactFraction;
        finishAt = now + duration;
    }
}

// Fits the clip's window into the attack: from 0.2 to 1.4 s in 0.6 s plays at double speed. A
// window is counted as at least 0.1 s, which keeps the speed above 0. The state is set even
// without an animator.
void ZombieEnemy::StartMeleeClip(std::string_view name, Vec2 window, float duration) {
    state = name;
    if (!animator) return;
    animator->speed = std::max(0.1f, window.y - window.x) / duration;
    animator->CrossFade(name, crossfade, std::max(0.0f, window.x));
}

void ZombieEnemy::WalkToward(Vec3 goal, float step, float dt) {
    const Vec3 from = GetNode().Position();
    const Vec3 to = navigation && game && game->city
                        ? navigation->Step(*game->city, from, goal, step)
                        : Surface(MoveTowards(from, Vec3{goal.x, from.y, goal.z}, std::max(step, 0.0f)));
    GetNode().SetPosition(to);
    const Vec3 moved = Flattened(to - from);
    // Judged by the way really covered. When it is blocked and moves a millimetre or less, it
    // stands idle and doesn't walk on the spot.
    if (SqrLength(moved) <= 1e-6f) {
        if (animator) animator->speed = 1;
        Pose(IdlePose());
        return;
    }
    Pose(WalkPoses[walkVariant]);
    if (animator) {
        const float clipSpeed = std::max(walkAnimationSpeeds[walkVariant], 0.1f);
        // Matches the feet to the ground: moving at 1.2 m/s with a clip made for 0.8 plays at 1.5.
        // The speed eases toward this, so uneven frames don't make the walk jerk.
        const float target = std::max(0.1f, Length(moved) / (std::max(dt, 1e-4f) * clipSpeed));
        animator->speed += Approach(strideMatchRate, dt) * (target - animator->speed);
    }
    Turn(moved, walkTurnRate, dt);
}

void ZombieEnemy::Turn(Vec3 direction, float rate, float dt) {
    const Vec3 flat = Normalized(Flattened(direction));
    // A direction with no level part gives nothing to face, so the turn is skipped.
    if (flat == Vec3{}) return;
    GetNode().SetRotation(Slerp(GetNode().Rotation(), LookRotation(flat), Approach(rate, dt)));
}

void ZombieEnemy::Pose(std::string_view name) {
    // Called frame after frame with the same name; without this test the fade would start over
    // each time.
    if (state == name) return;
    state = name;
    if (animator) animator->CrossFade(name, crossfade, 0);
}

// Voices

void ZombieEnemy::Growl() {
    // The game may refuse, which limits how many zombies growl.
    if (!game || !game->TryQueueGrowl()) return;
    PlayVoice(growls, growlVolume, false);
}

void ZombieEnemy::PlayVoice(const AudioClips& clips, float volume, bool interrupt) {
    if (volume <= 0 || !voice || clips.empty()) return;
    if (voice->IsPlaying()) {
        // A growl gives way to whatever is playing, while attack and death cries cut it off.
        if (!interrupt) return;
        voice->Stop();
    }
    std::size_t index = Rng().Index(clips.size());
    // Avoids the same clip twice running by taking the next one: of three clips, drawing the last
    // again gives the first.
    if (clips.size() > 1 && clips[index] == lastVoice) index = (index + 1) % clips.size();
    lastVoice = clips[index];
    voice->clip = lastVoice;
    voice->loop = false;
    voice->pitch = Rng().Range(voicePitchRange);
    voice->volume = volume;
    voice->Play();
}

// The knife, the death and the feast

void ZombieEnemy::HoldForKnife() {
    heldByKnife = true;
    if (animator) {
        speedBeforeKnife = animator->speed;
        animator->speed = 0;
    }
    HideAttackWarning();
}

void ZombieEnemy::CancelHeldKnife() {
    heldByKnife = false;
    if (animator) animator->speed = speedBeforeKnife;
    // The aiming time has run on during the hold. Starting the warning over gives the player the
    // full time again before the shot.
    if (kind == Kind::Shooter && state == "Aim Gun" && !dealtHit) gunWarningStarted = false;
}

void ZombieEnemy::Die(bool bullet, bool explosive, std::optional<Vec3> direction, bool missile) {
    // Several hits in one frame may each call this; only the first counts.
    if (!alive) return;
    HideAttackWarning();
    alive = false;
    const Vec3 up = axis::up;
    // Only a bottle is tossed still burning, to go out when it lands.
    TossHeldItem(up * weaponTossUp - GetNode().Forward() * droppedWeaponBackThrow, heldItem == bottleModel);
    const Vec3 headPosition = head ? head->Position() : HeadPoint();
    if (ragdoll) {
        // With no direction given, the body is thrown away from the player, along the line from
        // them to its head.
        const Vec3 along = direction ? *direction : headPosition - (game && game->hero ? PlayerPosition() : Vec3{});
        ragdoll->Throw(headPosition, along, !bullet && !explosive, explosive, missile);
    }
    PlayVoice(deaths, deathVoiceVolume, true);
}

void ZombieEnemy::BeginFeeding(float angle, int order) {
    HideAttackWarning();
    joiningFeast = true;
    attacking = false;
    // Together with the flag above, this calls off a blow, throw or shot that was still to come.
    dealtHit = true;
    if (animator) animator->speed = 1;
    Pose(IdlePose());
    const ZombieStageSettings& settings = Settings();
    feedingOffset = AngleAxis(angle, axis::up) * axis::forward * settings.feedingStandOff;
    // Each place in the order starts a little later: with a delay of 1 s and a stagger of 0.3,
    // order 2 sets off after 1.6 s.
    feedingStart = Now() + settings.feedingDelay + settings.feedingStagger * static_cast<float>(order);
    TossHeldItem(axis::up * weaponTossUp, false);
}

// Goes through waiting, walking to its spot, kneeling and feeding, and stays at the last. A zombie
// that was not called to the feast stands idle.
void ZombieEnemy::TickFeeding(float dt) {
    if (!alive) return;
    if (!joiningFeast) {
        if (animator) animator->speed = 1;
        Pose(IdlePose());
        return;
    }
    const float now = Now();
    if (now < feedingStart || isFeeding || !game || !game->hero) return;
    if (kneeling) {
        if (now - kneelStarted < kneelSeconds) return;
        isFeeding = true;
        if (animator) animator->speed = 1;
        Pose("Feed");
        return;
    }

    const ZombieStageSettings& settings = Settings();
    const Vec3 position = GetNode().Position();
    const Vec3 torso = game->hero->TorsoPosition();
    // Found anew on each call, as the hero's body may still be moving. FreePosition then shifts
    // the spot out of parked cars and onto the surface.
    Vec3 spot{torso.x + feedingOffset.x, position.y, torso.z + feedingOffset.z};
    if (game->city) spot = game->city->FreePosition(spot, navigation ? navigation->radius : 0.0f);
    if (Length(Flattened(spot - position)) > feastArrival) {
        WalkToward(spot, approachSpeed * feastWalkBoost * dt, dt);
        return;
    }

    const Vec3 toTorso = Flattened(torso - position);
    bool facing = true;
    if (SqrLength(toTorso) > 0.001f) {
        Turn(toTorso, faceRate, dt);
        // A dot product of 0.95 allows about 18 degrees off the line to the torso.
        facing = Dot(Normalized(Flattened(GetNode().Forward())), Normalized(toTorso)) >= feastFacingDot;
    }
    // It kneels only when the torso has come down low enough, and stands idle until then.
    if (facing && torso.y <= position.y + settings.feedingTorsoHeight) {
        kneeling = true;
        kneelStarted = now;
        const float clip = animator ? animator->Duration(kneelClip) : 0;
        // Skips the start of the clip, but no more than half of it. The rest is stretched over
        // kneelSeconds: a 2 s clip entered at 0.5 s with 1 s to kneel plays at 1.5.
        const float offset = std::min(kneelClipStart, clip / 2);
        state = kneelClip;
        if (animator) {
            animator->speed = (clip - offset) / std::max(kneelSeconds, 1e-3f);
            animator->CrossFade(kneelClip, crossfade, offset);
        }
        return;
    }
    if (animator) animator->speed = 1;
    Pose(IdlePose());
}

void ZombieEnemy::HideAttackWarning() {
    attackWarning.Hide();
    attackWarning = {};
}

// What others read

float ZombieEnemy::AttackRange() const {
    // A melee profile with a range of 2 m still strikes from 1.35.
    return IsRanged() ? range : std::min(range, meleeRangeCap);
}

float ZombieEnemy::BlockingDistance() const {
    const ZombieStageSettings& settings = Settings();
    return isAmbush && !risen ? settings.ambushStandOff : settings.stopDistance;
}

Vec3 ZombieEnemy::HeadPoint() const {
    if (headCollider) return headCollider->GetSolid().center;
    return head ? head->Position() : GetNode().Position();
}

bool ZombieEnemy::IsHead(const Collider& collider) const {
    return headCollider && headCollider.Get() == &collider;
}

Handle<Collider> ZombieEnemy::HeldBottleTarget() const {
    // Only a living thrower with a visible bottle offers a target. After the throw the model is
    // hidden, so the hand holds nothing to shoot.
    if (!alive || kind != Kind::Thrower || joiningFeast || !bottleCollider || !bottleModel) return {};
    return bottleModel->IsActive() ? bottleCollider : Handle<Collider>{};
}

bool ZombieEnemy::IsHeldBottle(const Collider& collider) const {
    const Handle<Collider> target = HeldBottleTarget();
    return target && target.Get() == &collider;
}

// The feet

void ZombieEnemy::SetIKGoals(Animator& body, int /*layer*/) {
    // The feet are corrected only while it stands or walks on the street; the rise, the attacks
    // and the feast keep their clips' own feet.
    if (!alive || !game || (isAmbush && !risen) || joiningFeast || attacking) return;
    KeepFootAboveGround(body, BodySide::Left);
    KeepFootAboveGround(body, BodySide::Right);
}

void ZombieEnemy::KeepFootAboveGround(Animator& body, BodySide foot) {
    const Handle<Node>& bone = foot == BodySide::Left ? leftFoot : rightFoot;
    if (!bone || !game->city) return;  // with no street to walk on, there is no ground to keep to
    const Vec3 at = bone->Position();
    // The bone sits above the sole by FeetBottomHeight. On a sidewalk at 0.15 with 0.1 below the
    // bone, a foot at 0.2 is lifted to 0.25; a foot that is already higher is left alone.
    const float floor = game->city->OnSurface(at).y + body.FeetBottomHeight();
    if (at.y < floor) body.SetFootGoal(foot, {at.x, floor, at.z}, 1);
}

// The weapon arm, after every frame's updates

void ZombieEnemy::OnLateFrame() {
    if (heldByKnife || !alive) return;
    const float dt = Time().Delta();
    // A tossed weapon hangs under another node, so the finger lets go of its grip. The thrower's
    // finger is posed in PoseThrow instead.
    if (kind != Kind::Thrower && heldItem && heldItem->IsActive() && hand && heldItem->Parent() == hand.Get()) {
        PoseFinger(weaponFingerDirection);
    }
    const bool running = game && !game->IsPaused() && !joiningFeast;
    if (kind == Kind::Thrower && running && !isAmbush) PoseThrow(dt);
    if (kind == Kind::Shooter && running) PoseGun(dt);
}

void ZombieEnemy::PoseFinger(Vec3 handDirection) {
    if (!weaponFinger || !hand || weaponFinger->Children().empty()) return;
    // The finger's direction runs from its joint to its first child, and it is turned from there
    // to the wanted one.
    const Vec3 current = weaponFinger->Children().front()->Position() - weaponFinger->Position();
    const Vec3 wanted = hand->Rotation() * handDirection;
    weaponFinger->SetRotation(FromToRotation(current, wanted) * weaponFinger->Rotation());
}

// Gives the hand's offset and the bottle's tilt for a share of the throw. With release at 0.5, the
// wind-up ends at 0.35, the follow-through at 0.78, and the arm is back at the ready by 1. Each
// stretch starts from the values the last one ended on, so the arm doesn't jump.
ZombieEnemy::ThrowPose ZombieEnemy::ThrowPoseAt(float progress) const {
    const float d = Clamp01(progress);
    const float fr = releaseFraction;
    const float windupEnd = 0.7f * fr;
    const float followEnd = fr + 0.56f * (1 - fr);
    if (d < windupEnd) {
        const float s = Smooth(Share(d, 0, windupEnd));
        return {Lerp(bottleReadyOffset, bottleWindupOffset, s), Lerp(6.0f, -42.0f, s)};
    }
    if (d < fr) {
        const float u = Share(d, windupEnd, 0.3f * fr);
        // Squaring speeds the hand up toward the release. The lift is 0 at both ends of this
        // stretch and so doesn't move the release point.
        const float q = u * u;
        Vec3 offset = Lerp(bottleWindupOffset, bottleReleaseOffset, q);
        offset.y += throwLift * std::sin(q * pi);
        return {offset, Lerp(-42.0f, 68.0f, q)};
    }
    const float v = Share(d, fr, followEnd - fr);
    // Slows down after the release. The two tests cover a release so late that no time is left for
    // the later stretches.
    const float h = followEnd > fr ? 1 - (1 - v) * (1 - v) : 0;
    const float r = 1 > followEnd ? Smooth(Share(d, followEnd, 1 - followEnd)) : 0;
    return {Lerp(Lerp(bottleReleaseOffset, bottleFollowThrough, h), bottleReadyOffset, r), Lerp(68 + 80 * h, 6.0f, r)};
}

void ZombieEnemy::PoseThrow(float dt) {
    const float now = Now();
    // Grows over one crossfade when the arm is first posed, so it doesn't snap into place.
    throwPoseWeight = std::min(1.0f, throwPoseWeight + dt / std::max(crossfade, 1e-3f));
    const bool throwing = attacking && state == "Throw";
    const float d = throwing && finishAt != attackBegan ? Clamp01((now - attackBegan) / (finishAt - attackBegan)) : 0;
    const ThrowPose pose = ThrowPoseAt(d);

    const Node& body = GetNode();
    const Vec3 right = body.Right();
    const Vec3 target = HeadPoint() + body.Rotation() * pose.handOffset;
    const Quat bottleRotation = LookRotation(right, AngleAxis(pose.tilt, right) * body.Up());
    // The bottle's turn is the hand's times bottleInHand, so multiplying by the inverse gives the
    // hand that holds it this way.
    const Quat wrist = bottleRotation * Inverse(bottleInHand);
    if (rightArm) rightArm->ReachFor(target, wrist, right - axis::up * throwPoleDrop, Smooth(throwPoseWeight));

    if (bottleModel && bottleModel->IsActive()) PoseFinger(bottleFingerDirection);

    using Phase = ZombieGameplayManager::Phase;
    const Phase phase = game->State();
    const bool inPlay = phase == Phase::Street || phase == Phase::Crossroads || phase == Phase::Turning;
    // Lets go after the arm has been given this frame's pose. Out of play, nothing is thrown and
    // dealtHit stays unset.
    if (throwing && !dealtHit && now >= hitAt && inPlay) {
        dealtHit = true;
        HideAttackWarning();
        if (bottleModel) {
            game->ThrowBottle(*bottleModel, hitPower);
            bottleModel->SetActive(false);
        }
    }
}

void ZombieEnemy::PoseGun(float dt) {
    const float now = Now();
    const bool aiming = attacking && (state == "Aim Gun" || state == "Fire Gun");
    // The gun sinks while it walks and comes up in any other pose. It moves at a steady rate, so
    // an interrupted raise goes on from where it was.
    gunRaised = MoveTowards(gunRaised, IsWalkPose(state) ? 0.0f : 1.0f, dt / std::max(gunRaiseTime, shortestGunRaise));
    const float r = Smooth(gunRaised);

    const Node& body = GetNode();
    const Vec3 forward = body.Forward();
    Vec3 aim = forward;
    if (aiming && game->hero) {
        const Vec3 from = gunMuzzle ? gunMuzzle->Position() : (hand ? hand->Position() : body.Position());
        const Vec3 toPlayer = game->hero->CombatCenter() - from;
        // Too near a point to give a direction, it aims straight ahead.
        if (Length(toPlayer) >= 0.01f) aim = toPlayer / Length(toPlayer);
    }
    const Vec3 lowered = Normalized(gunLowerForward * forward - body.Up());
    const Vec3 direction = Slerp(lowered, aim, r);
    const Quat pistolRotation = LookRotation(direction) * Euler(gunAimEuler);
    const Quat wrist = pistolRotation * Inverse(pistolInHand);

    const Handle<Node> shoulder = animator ? animator->Bone(HumanBone::RightUpperArm) : Handle<Node>{};
    if (rightArm && shoulder && hand) {
        const Vec3 handAt = hand->Position();
        const float armLength = Distance(shoulder->Position(), handAt);
        // Keeps the arm at its present length along the aim, so raising the gun neither stretches
        // nor folds it.
        const Vec3 target = Lerp(handAt, shoulder->Position() + direction * armLength, r);
        rightArm->ReachFor(target, wrist, body.Right() - body.Up(), 1);
    }

    if (!aiming || dealtHit || game->State() != ZombieGameplayManager::Phase::Street) return;
    if (!gunWarningStarted) {
        // The warning waits until the gun is fully up and the planned raise time has passed. The
        // times set by StartAttack and Tick are then replaced, so that the whole aiming time
        // follows the warning.
        if (gunRaised < 1 || now < gunRaiseEnds) return;
        gunWarningStarted = true;
        hitAt = now + gunAimTime;
        finishAt = hitAt + Paced(gunfireDuration);
        nextAttack = finishAt + Paced(attackInterval);
        if (game->hud) attackWarning = game->hud->WarnRangedAttack(head, gunAimTime);
    }
    if (now >= hitAt) Fire();
}

void ZombieEnemy::Fire() {
    // Bars a second shot and lets Tick end the attack, even when there is no muzzle to shoot from.
    dealtHit = true;
    HideAttackWarning();
    if (animator) {
        // Fits the whole clip into the paced firing time.
        animator->speed = animator->Duration(gunfireClip) / Paced(gunfireDuration);
        animator->CrossFade(gunfireClip, std::min(crossfade, gunfireCrossfade));
    }
    state = "Fire Gun";
    if (gunshot && voice) {
        voice->Stop();
        voice->pitch = 1;
        voice->PlayOneShot(gunshot);
    }
    const Handle<Node> muzzle = gunMuzzle ? gunMuzzle : hand;
    if (!muzzle) return;
    // Turned toward the hero before its direction is read, so the shot follows that line and not
    // the animated barrel.
    if (game->hero) muzzle->LookAt(game->hero->CombatCenter());
    if (muzzleFlash) muzzleFlash->Play();
    game->EnemyShoot(muzzle->Position(), muzzle->Forward(), hitPower);
}

// Helpers

void ZombieEnemy::ShowHeldItem() {
    if (heldItem) heldItem->SetActive(true);
}

void ZombieEnemy::TossHeldItem(Vec3 velocity, bool extinguishOnLanding) {
    // A thrown bottle is hidden and a tossed weapon is gone from the hand, so neither is dropped.
    if (!heldItem || !heldItem->IsActive()) return;
    ZombieDroppedWeapon::Toss(heldItem.Get(), velocity, droppedWeaponSeconds, extinguishOnLanding);
}

const ZombieStageSettings& ZombieEnemy::Settings() const {
    return game && game->settings ? *game->settings : defaultSettings;
}

Vec3 ZombieEnemy::PlayerPosition() const {
    // Needs both the game and its hero; Die tests for them before calling.
    return game->hero->Track().Position();
}

Vec3 ZombieEnemy::Surface(Vec3 point) const {
    return game && game->city ? game->city->OnSurface(point) : point;
}

float ZombieEnemy::Paced(float seconds) const {
    // A pace of 2 halves the time. The lower limit keeps a pace of 0 from dividing by zero.
    return seconds / std::max(pace, 0.01f);
}
