/*
 * Moves and poses the hero's avatar about a street anchor, with timed actions layered over
 * locomotion and inverse kinematics correcting the arms and feet. PlayAction records when an
 * action starts and how long it lasts, and the layer weight, lunge, weapon swap and knife stroke
 * are all worked out from that clock. A strike also needs StepIntoStrike, which supplies the
 * target and the moment of contact that both the lunge and the knife arm use. SetBriefingPose and
 * Die switch off the combat posing, the first until it is called again with false, the second for
 * good.
 */
#include "modes/zombie/hero/zombie_hero.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/math/smooth_damp.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "foundation/audio/vibration.h"
#include "modes/zombie/enemy/zombie_dropped_weapon.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/hero/zombie_shoulder_camera.h"
#include "modes/zombie/run/zombie_late_order.h"

namespace {

constexpr float spineChestLift = 0.25f;  // metres from a spine that stands in for a missing chest
constexpr float runningSpeed = 3.1f;     // metres a second, above which the avatar runs
constexpr float standingSpeed = 0.04f;   // metres a second, below which it stands and aims
constexpr float fallbackClipSeconds = 1;
constexpr float knifeBlendShare = 0.2f;  // of a knife action, its most for fading the layer in and out
constexpr float weaponAwayUntil = 0.24f, weaponBackFrom = 0.7f;  // shares of an action
constexpr float knifeShownFrom = 0.17f, knifeShownUntil = 0.84f;
constexpr float thrownPistolSeconds = 8;
constexpr float bladeTouchSquared = 0.000144f;  // squared metres: the tip within 12 mm touches
constexpr float lookDistance = 20;              // metres ahead of the chest along the aim
constexpr float lookWeight = 0.5f, lookBodyWeight = 0.1f, lookHeadWeight = 0.6f;
constexpr float runFootWeight = 0.9f, runFootPull = 0.85f;
constexpr float footGroundSlack = 0.04f, footLiftRange = 0.12f;  // metres
constexpr float saluteRise = 0.024f, saluteFootWeight = 0.92f;
constexpr float saluteFootForward = -0.028f, saluteFootShare = 0.72f;
constexpr Vec3 supportPalm{-0.091f, 0.027f, 0};  // the left palm, in the left hand's space
constexpr float pistolPoleDown = 0.65f, supportPoleDown = 0.85f;
constexpr int knifePasses = 8;
constexpr float forearmKeep = 0.7f, forearmFollow = 0.6f;
constexpr float sideFromThrust = 0.035f, sideFromBlade = 1e-4f;  // squared lengths below which a side is not trusted
constexpr float drawnBack = -0.22f;                              // metres short of the contact point
constexpr float gripSettleRate = 36;                             // per second

// Eases in and out with a level slope at both ends: 0.25 gives 0.156, 0.5 gives 0.5.
float Smooth01(float x) {
    const float t = Clamp01(x);
    return t * t * (3 - 2 * t);
}

/// `v` without its part along the unit `along`.
Vec3 Without(Vec3 v, Vec3 along) {
    return v - along * Dot(v, along);
}

}  // namespace

ZombieHero::ZombieHero() {
    lateOrder = ZombieLateOrder::laser - 1;  // the salute arm, under the combat pose that the laser lays over it
}

// What others read

Node& ZombieHero::Track() const {
    return streetAnchor ? *streetAnchor : GetNode();
}

Vec3 ZombieHero::ChestPosition() const {
    return chest ? chest->Position() + axis::up * chestOffset : GetNode().Position();
}

Vec3 ZombieHero::TorsoPosition() const {
    return chest ? chest->Position() : GetNode().Position();
}

Vec3 ZombieHero::BodyPosition() const {
    return hips ? hips->Position() : GetNode().Position();
}

float ZombieHero::ActionProgress() const {
    // The floor on the duration avoids a division by zero; with no action played yet the result is
    // 1.
    return Clamp01(static_cast<float>(Time().Now() - actionStarted) / std::max(actionDuration, 0.001f));
}

float ZombieHero::WeaponTransition() const {
    if (!KnifeActive() && !Reloading()) return 0;
    const float p = ActionProgress();
    // 0 means the weapon is in hand and 1 that it is fully away. The first factor reaches 1 at 24%
    // of the action and the second starts to fall at 70%, so the value is 0.5 at 12% and again at
    // 85%.
    return Smooth01(p / weaponAwayUntil) * (1 - Smooth01((p - weaponBackFrom) / (1 - weaponBackFrom)));
}

// Waking

void ZombieHero::OnWake() {
    body = GetNode().FindInChildren<Animator>();
    if (!body) return;
    body->ikGoals = Handle<IIKGoals>{this, *this};
    chest = body->Bone(HumanBone::Chest);
    if (!chest) {
        chest = body->Bone(HumanBone::Spine);
        // Only ChestPosition adds this lift; TorsoPosition returns the bare bone.
        chestOffset = spineChestLift;
    }
    hips = body->Bone(HumanBone::Hips);
    rightHand = body->Bone(HumanBone::RightHand);
    head = body->Bone(HumanBone::Head);
    // Kept so that SetBriefingPose can put the combat hand back after the salute.
    if (rightHandMesh) combatHandMesh = rightHandMesh->mesh;
    knifeArm.emplace(*body, true);
    supportArm.emplace(*body, false);
    // The knife's fit in the hand is measured once, from the waking pose. The blade points along
    // the dagger's negative up axis, and bladeFrameInHand pairs that direction with the hand's
    // negative x axis, which SolveKnifeArm later lays along the forearm.
    if (rightHand && bladeTip && dagger) {
        bladeInHand = rightHand->InverseTransformPoint(bladeTip->Position());
        const Vec3 blade = Inverse(rightHand->Rotation()) * -dagger->Up();
        bladeFrameInHand = LookRotation(blade, -axis::right);
    }
    actionLayer = body->LayerIndex(actionLayerName);
}

// The briefing, the actions and the death

void ZombieHero::SetBriefingPose(bool active) {
    // A repeated call with the same value must not restart the salute or the aim blend.
    if (active == saluting) return;
    saluting = active;
    // The salute takes full weight at once; on leaving, PoseSaluteArm lets it fall gradually.
    if (active) saluteWeight = 1;
    freeAim = !active;
    if (pistol) pistol->SetActive(!active);
    if (rightHandMesh && saluteHandMesh != Mesh{}) rightHandMesh->mesh = active ? saluteHandMesh : combatHandMesh;
    if (!body) return;
    if (active) {
        body->Play("Briefing Salute");
    } else {
        body->CrossFade("Aim", blendTime);
    }
}

void ZombieHero::PlayAction(std::string_view state, float duration) {
    action = state;
    actionDuration = duration;
    actionStarted = static_cast<float>(Time().Now());
    actionUntil = actionStarted + duration;
    // KnifeActive reads the action's name, so the name has to be stored first. A slash of 0.5
    // seconds blends over 0.1 seconds instead of the default 0.18, which leaves most of it at full
    // weight.
    actionBlendTime = KnifeActive() ? std::min(blendTime, knifeBlendShare * duration) : blendTime;
    if (body) {
        // Fits the clip to the action: a clip of 1.2 seconds in an action of 0.6 plays at rate 2.
        body->SetFloat("Rate", ClipDuration(state) / std::max(duration, 0.001f));
        body->CrossFade(actionLayer, state, actionBlendTime);
    }
    freeAim = !KnifeActive();
}

void ZombieHero::EndAction() {
    action.clear();
    // An end time in the past makes OnFrame fade the action layer out rather than cut it.
    actionUntil = 0;
    knifeTarget = {};
    freeAim = true;
    if (dagger) dagger->SetActive(false);
    if (pistol) pistol->SetActive(true);
}

float ZombieHero::ClipDuration(std::string_view state) {
    // Any state other than the three named here is measured by the right slash.
    const std::string& clip = state == "Shoot"    ? shotClip
                              : state == "Reload" ? reloadClip
                              : state == "Left"   ? slashLeftClip
                                                  : slashRightClip;
    // A missing or empty clip counts as one second, so the rate never comes out as zero.
    const float seconds = body && body->HasState(clip, actionLayer) ? body->Duration(clip, actionLayer) : 0;
    return seconds > 0 ? seconds : fallbackClipSeconds;
}

void ZombieHero::Die() {
    if (dead) return;
    // This has to come first: it sets freeAim, which is cleared again below, and it shows the
    // pistol again in case a knife had hidden it, before the pistol is tossed.
    EndAction();
    freeAim = false;
    dead = true;
    if (body) {
        body->SetFloat("Rate", deathPlaybackSpeed);
        body->CrossFade("Die", blendTime);
    }
    if (pistol) ZombieDroppedWeapon::Toss(pistol.Get(), deathWeaponVelocity, thrownPistolSeconds, false);
}

// Moving

void ZombieHero::OnFrame() {
    const float dt = Time().Delta();
    const float a = actionBlendTime > 0 ? actionBlendTime : blendTime;
    // The target stays at 1 until one blend time before the action ends, then falls with the time
    // left: 0.09 seconds before the end of a 0.18 blend it is 0.5. MoveTowards gives the fade-in
    // the same length.
    const float target = dead ? 0 : Clamp01((actionUntil - static_cast<float>(Time().Now())) / a);
    actionWeight = MoveTowards(actionWeight, target, dt / a);
    if (body && actionLayer >= 0) body->SetLayerWeight(actionLayer, Smooth01(actionWeight));
}

void ZombieHero::UpdateLocomotion(Vec3 previous, float dt) {
    if (dt <= 0 || dead) return;
    Node& self = GetNode();
    if (KnifeActive() && knifeTarget && knifeTarget->Alive()) AimLunge();
    if (streetAnchor) {
        const float progress = KnifeActive() ? ActionProgress() : 1;
        const float c = contactFraction;
        // The lunge goes out until the contact and comes back by the end of the action. With
        // contact at 0.42, progress 0.21 and progress 0.71 both give 0.5. Without a knife action
        // progress counts as 1, which gives 0 and sets the avatar on its anchor.
        const float out = progress < c ? (c > 0 ? progress / c : 1) : (c < 1 ? (1 - progress) / (1 - c) : 0);
        self.SetPosition(streetAnchor->Position() + knifeOffset * Smooth01(out));
    }
    // The exponential makes the turn independent of the frame rate; at 14 per second, a frame of
    // 1/60 second closes about 21% of the angle.
    self.SetRotation(Slerp(self.Rotation(), Euler(0, facingYaw, 0), 1 - std::exp(-facingSpeed * dt)));

    // Speed comes from the distance really covered, lunge included, which is why a knife action is
    // barred from the run below.
    const Vec3 local = Inverse(self.Rotation()) * Flattened(self.Position() - previous) / dt;
    speed = Length(local);
    if (!body) return;
    const bool running = !KnifeActive() && speed > runningSpeed;
    const char* locomotion = running ? "Run" : "Walk";
    const float clipSpeed = running ? runAnimationSpeed : walkAnimationSpeed;
    body->SetFloat("LocomotionRate", std::max(0.1f, speed / clipSpeed), blendTime * 0.5f, dt);
    // Near a standstill the direction is mostly noise, so MoveX and MoveZ keep their last values.
    if (speed > standingSpeed) {
        const Vec3 along = Normalized(local);
        body->SetFloat("MoveX", along.x, blendTime * 0.5f, dt);
        body->SetFloat("MoveZ", along.z, blendTime * 0.5f, dt);
    }
    const std::string_view wanted = speed < standingSpeed ? "Aim" : locomotion;
    // Fading only on a change keeps the blend from starting anew each frame.
    if (body->CurrentState() != wanted) body->CrossFade(wanted, blendTime);
}

void ZombieHero::AimLunge() {
    const Vec3 to = Flattened(knifeContactPoint - Track().Position());
    if (SqrLength(to) > 0.001f) facingYaw = YawOf(to);
    // Measured from the track rather than the avatar, so with an anchor the lunge does not feed
    // back into its own length. With the defaults, a head 1.8 m away gives a lunge of 1.15 m, one
    // at 4 m is held to 2.5 m, and one nearer than 0.65 m gives none.
    knifeOffset = Normalized(to) * Clamp(Length(to) - bladeContactDistance, 0, maxLunge);
}

void ZombieHero::SetIKGoals(Animator& animator, int layer) {
    if (dead || !chest || !aimCamera) return;
    if (saluting) {
        if (layer == Animator::baseLayer) StandForSalute(animator);
        return;
    }
    if (speed > runningSpeed && !KnifeActive()) GroundRunningFeet(animator);
    if (aimController) {
        const Vec3 ahead = ChestPosition() + (aimController->AimRotation() * axis::forward) * lookDistance;
        // The gaze lets go of the aim while the weapon is away and returns with it.
        animator.SetLookAt(ahead, (1 - WeaponTransition()) * lookWeight, lookBodyWeight, lookHeadWeight);
    }
}

void ZombieHero::StandForSalute(Animator& animator) {
    const Node& self = GetNode();
    animator.SetBodyOffset(self.Up() * saluteRise);
    // The height is turned into the avatar's own space, because the target below is built there
    // and then transformed back.
    const float bottom = animator.FeetBottomHeight() / std::max(self.WorldScale().y, 1e-4f);
    for (const auto [side, role] :
         {std::pair{BodySide::Left, HumanBone::LeftFoot}, {BodySide::Right, HumanBone::RightFoot}}) {
        const Handle<Node> foot = animator.Bone(role);
        if (!foot) continue;
        const float z = self.InverseTransformPoint(foot->Position()).z;
        const float x = (side == BodySide::Right ? 0.5f : -0.5f) * saluteStanceWidth;
        // Both feet are drawn 72% of the way to a common depth, so a foot at z = 0.1 ends near
        // 0.008 and the stride closes up.
        const Vec3 target{x, bottom, z + (saluteFootForward - z) * saluteFootShare};
        animator.SetFootGoal(side, self.TransformPoint(target), saluteFootWeight);
    }
}

void ZombieHero::GroundRunningFeet(Animator& animator) {
    const Node& self = GetNode();
    const float ground = Track().Position().y + animator.FeetBottomHeight();
    for (const auto [side, role] :
         {std::pair{BodySide::Left, HumanBone::LeftFoot}, {BodySide::Right, HumanBone::RightFoot}}) {
        const Handle<Node> foot = animator.Bone(role);
        if (!foot) continue;
        Vec3 local = self.InverseTransformPoint(foot->Position());
        local.x *= runFootSpacing;
        Vec3 target = self.TransformPoint(local);
        const float height = foot->Position().y;
        // A foot within 4 cm of the ground is pulled 85% of the way down, and one 16 cm up or more
        // is left to the clip. At 10 cm the pull is 0.425, which brings it to 5.75 cm.
        const float pull = Clamp01((1 - Smooth01((height - ground - footGroundSlack) / footLiftRange)) * runFootPull);
        target.y = height + (ground - height) * pull;
        animator.SetFootGoal(side, target, runFootWeight);
    }
}

// The knife

void ZombieHero::StepIntoStrike(Handle<ZombieEnemy> target, float contact) {
    // EndAction clears this target, so a strike has to be set up after any call to it.
    knifeTarget = target;
    contactFraction = contact;
    knifeOffset = knifeTargetVelocity = {};
    // Makes the first solve of the strike take its grip whole instead of easing from the last
    // strike's.
    knifePoseReady = false;
    if (target) knifeContactPoint = target->HeadPoint();
}

void ZombieHero::PlayKnifeSwing() {
    if (audioSource && slash) audioSource->PlayOneShot(slash, knifeSwingVolume);
}

void ZombieHero::PlayKnifeImpact() {
    if (knifeImpactClips.empty()) return;
    const int count = static_cast<int>(knifeImpactClips.size());
    int pick = Service<Audio>().random.Index(knifeImpactClips.size());
    // Steps on to the next clip, wrapping round, so that with two or more clips the same one is
    // not heard twice running.
    if (count > 1 && pick == lastKnifeImpact) pick = (pick + 1) % count;
    lastKnifeImpact = pick;
    if (audioSource && knifeImpactClips[pick]) audioSource->PlayOneShot(knifeImpactClips[pick], knifeImpactVolume);
}

bool ZombieHero::BladeTouches(const Collider& target) const {
    if (!bladeTip || !dagger) return false;
    const Vec3 tip = bladeTip->Position();
    if (SqrLength(target.ClosestPoint(tip) - tip) < bladeTouchSquared) return true;
    const Vec3 up = dagger->Up();
    // When the tip itself is not touching, a ray down the last stretch of the blade to the tip
    // catches a target that the tip has already passed through.
    return target.Raycast({tip + up * bladeContactLength, Normalized(-up)}, bladeContactLength).has_value();
}

// Sounds and haptics

void ZombieHero::Sound(const AudioClip* clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void ZombieHero::PlayEmptyShot(const BoolSO* vibration) {
    if (shootNoBulletSound.clip) shootNoBulletSound.Play(*this);
    Vibrate(vibration, shootNoBulletVibratePattern);
}

void ZombieHero::StartReloadFeedback(const BoolSO* vibration) {
    nextReloadCue = 0;
    // Cues set at progress 0 sound right away.
    UpdateReloadFeedback(0, vibration);
}

void ZombieHero::UpdateReloadFeedback(float progress, const BoolSO* vibration) {
    // A loop rather than a single test, so a long frame that passes several cues plays them all. A
    // cue out of rising order would hold back those after it.
    while (nextReloadCue < static_cast<int>(reloadCues.size()) && progress >= reloadCues[nextReloadCue].progress) {
        ReloadCue& cue = reloadCues[nextReloadCue++];
        if (cue.sound.clip) cue.sound.Play(*this);
        Vibrate(vibration, cue.haptic);
    }
}

// The arms

void ZombieHero::ApplyCombatPose(Quat direction) {
    if (dead || saluting || !knifeArm || !chest) return;
    const float p = ActionProgress();
    const bool knifeShows = KnifeActive() && p >= knifeShownFrom && p <= knifeShownUntil;
    if (dagger) dagger->SetActive(knifeShows);
    if (pistol) pistol->SetActive(!knifeShows);

    // The pistol pose gives way while the weapon is away and grows back as the salute fades.
    const float w = (1 - WeaponTransition()) * (1 - Smooth01(saluteWeight));
    const Vec3 right = GetNode().Right();
    if (pistol) {
        // Cancelling the pistol's local rotation makes the pistol, not the hand, line up with the
        // aim.
        const Quat hand = direction * Euler(pistolAimEuler) * Inverse(pistol->LocalRotation());
        knifeArm->ReachFor(ChestPosition() + direction * handOffset, hand, right - axis::up * pistolPoleDown, w);
        // The pistol's pose is read only after the right arm has moved it; solved earlier, the
        // left hand would trail the gun.
        const Quat grip = pistol->Rotation() * Euler(90, 0, 0);
        // Reaching moves the wrist, so the palm's offset is taken off to bring the palm itself to
        // the grip.
        const Vec3 target = pistol->TransformPoint(supportGrip) - grip * supportPalm;
        supportArm->ReachFor(target, grip, -axis::up * supportPoleDown - right, w);
    }
    if (laserEmitter) laserEmitter->SetRotation(direction);
    // This comes last because it poses the same right arm that the pistol aim has just set.
    if (KnifeActive() && knifeTarget) SolveKnifeArm();
}

void ZombieHero::SolveKnifeArm() {
    const float dt = Time().Delta();
    if (dt <= 0 || !rightHand) return;
    // Once the target dies the contact point stays where it was, and the stroke finishes there.
    if (knifeTarget && knifeTarget->Alive()) {
        knifeContactPoint =
            SmoothDamp(knifeContactPoint, knifeTarget->HeadPoint(), knifeTargetVelocity, knifeTargetSmoothing, dt);
    }
    const auto [armWeight, reach] = KnifeTimingAt(ActionProgress(), contactFraction);
    // Reach 0 holds the blade 22 cm short of the contact point and reach 1 drives it 7.5 cm past
    // by default; halfway is still 7.25 cm short.
    const float follow = Lerp(drawnBack, knifeFollowThrough, reach);

    const Quat avatar = GetNode().Rotation();
    const Vec3 thrust = Normalized(avatar * knifeThrust);
    const Vec3 hint = avatar * knifeElbowHint;
    const Vec3 bladeInFrame = bladeFrameInHand * axis::forward;
    Vec3 forearm = Normalized(knifeContactPoint - knifeArm->Shoulder().Position());
    // Starting mostly from the last frame's forearm keeps the solve from jumping to another
    // solution. It is stored in the avatar's space, so turning does not spoil it.
    if (knifePoseReady) forearm = Normalized(Slerp(forearm, avatar * knifeForearmLocal, forearmKeep));
    const Vec3 fallback = knifePoseReady ? (avatar * knifeGripLocal) * bladeInFrame : thrust;
    const Vec3 tip = bladeInHand * rightHand->WorldScale();

    Quat hand = knifeGripLocal;
    // The hand's rotation depends on the forearm, the wrist's place on that rotation, and the
    // forearm on the wrist's place. Repeated partial steps bring the three into agreement.
    for (int pass = 0; pass < knifePasses; ++pass) {
        const Vec3 side = BladeSide(forearm, thrust, fallback);
        hand = LookRotation(side, forearm) * Inverse(bladeFrameInHand);
        const Vec3 wristTarget = knifeContactPoint - hand * tip + side * follow;
        forearm = Slerp(forearm, knifeArm->ForearmTowards(wristTarget, hint), forearmFollow);
    }

    const Quat grip = Inverse(avatar) * hand;
    if (!knifePoseReady) {
        knifeGripLocal = grip;
        knifePoseReady = true;
    } else {
        // Two limits follow each other: at 760 degrees a second a frame of 1/60 second allows 12.7
        // degrees, of which the easing then takes about 45%.
        const Quat limited = RotateTowards(knifeGripLocal, grip, knifeWristTurnSpeed * dt);
        knifeGripLocal = Slerp(knifeGripLocal, limited, 1 - std::exp(-gripSettleRate * dt));
    }

    const Quat held = avatar * knifeGripLocal;
    // Worked out again from the limited grip, so the tip still aims at the contact point when the
    // wrist lags behind.
    const Vec3 target = knifeContactPoint - held * tip + (held * bladeInFrame) * follow;
    knifeForearmLocal = Inverse(avatar) * knifeArm->ForearmTowards(target, hint);
    knifeArm->ReachFor(target, held, hint, armWeight);
}

ZombieHero::KnifeTiming ZombieHero::KnifeTimingAt(float progress, float contact) {
    // The arm comes in from 7 % and holds until 5 % past the contact; the blade is driven home from 12 % and drawn
    // back from 4 % past it.
    const float p = progress, c = contact;
    // With contact at 0.42 the arm has full weight from 0.42 to 0.47 and none from 0.95, while the
    // reach is 0.5 at 0.27, 1 at the contact and 0 again from 0.77. The rising edges need a
    // contact later than 0.12.
    return {.weight = SmoothStep(0.07f, c, p) * (1 - SmoothStep(c + 0.05f, 0.95f, p)),
            .reach = SmoothStep(0.12f, c, p) * (1 - SmoothStep(c + 0.04f, c + 0.35f, p))};
}

Vec3 ZombieHero::BladeSide(Vec3 forearm, Vec3 thrust, Vec3 fallback) const {
    if (SqrLength(forearm) < 1e-10f) return SqrLength(thrust) >= sideFromThrust ? thrust : fallback;
    Vec3 side = Without(thrust, forearm);
    // A thrust within about 11 degrees of the forearm's line leaves too little to give a steady
    // side, so the fallback is tried, and after it the avatar's right.
    if (SqrLength(side) < sideFromThrust) side = Without(fallback, forearm);
    if (SqrLength(side) < sideFromBlade) side = Without(GetNode().Right(), forearm);
    return Normalized(side);
}

void ZombieHero::OnLateFrame() {
    PoseSaluteArm(Time().Delta());
}

void ZombieHero::PoseSaluteArm(float dt) {
    // The weight falls before the early return, so the salute runs out even on frames that do not
    // pose the arm.
    if (!saluting) saluteWeight = MoveTowards(saluteWeight, 0.0f, dt / saluteBlendSeconds);
    if (saluteWeight <= 0 || KnifeActive() || dead || !knifeArm || !head) return;
    const Node& self = GetNode();
    const Quat avatar = self.Rotation();
    const Vec3 target = head->Position() + avatar * (saluteWristOffset * self.WorldScale());
    // The second rotation undoes the hand's own axes: its up axis turns to the avatar's forward,
    // and its negative x axis toward the finger direction.
    const Quat hand =
        LookRotation(self.Forward(), avatar * saluteFingerDirection) * Inverse(LookRotation(axis::up, -axis::right));
    knifeArm->ReachFor(target, hand, avatar * saluteElbowHint, Smooth01(saluteWeight));
}
