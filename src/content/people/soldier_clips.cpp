/*
 * Builds the motions of the fortress soldiers from a few hand-set poses and hands them out as two
 * animation graphs. Aiming and Cowering are the bases; Recoiling, Recovering, Breathing and the
 * lambdas passed to With derive other poses from them, so a change to a base pose carries through
 * to the clips built on it. Single actions are keyed at times in seconds, while loops are
 * functions of a phase that runs from 0 to 1. The clip lengths below also feed the speed curves
 * and the run's playback speed, which keeps clips and speeds in step.
 */
#include "content/people/soldier_clips.h"

#include "content/kits/puppet.h"
#include "content/people/person.h"
#include "content/people/pose.h"

namespace {

// The time of the shot's last key as well as the length ShootSpeedCurve reckons with. It has to
// stay above 0.7, the key before it; the reload's has to stay above 1.86.
constexpr float heroShotSeconds = 0.9f;
constexpr float reloadSeconds = 2;
constexpr float runSeconds = 0.7f;
// `contact` also times the heel in RunningRightFoot, and `stride` sets how fast the run plays in
// Enemy, so a change here reaches both.
constexpr Gait runGait{.stride = 2.2f, .contact = 0.29f, .lift = 0.33f};

// Where the hands go on any of the rifles.
constexpr Pose::Hand onGrip{{0, -0.01f, 0}, {-0.15f, 0.1f, 1}, {-1, 0, -0.15f}};
constexpr Pose::Hand onForestock{{0, 0.03f, 0.26f}, {0.7f, 0.2f, 0.7f}, {0.2f, 1, -0.3f}};
constexpr Pose::Hand onMagazine{{0, -0.05f, 0.15f}, {0.5f, 0.2f, 0.8f}, {0.8f, 0.3f, -0.5f}};
// Matches the knob of the bolt in MakeScopedRifle, which ends at (0.085, 0.13, 0.05). If one
// moves, the other has to follow, or the hand closes on air.
constexpr Pose::Hand onBolt{{0.08f, 0.13f, 0.05f}, {-0.2f, 0.6f, 0.8f}, {-1, 0, -0.2f}};

// Key poses

Pose Aiming() {
    return {.hips = {0, 0.83f, -0.03f},
            .hipsTurn = {3, 22, 0},
            .chest = {8, 12, -1},
            .gaze = {5, 2, -8},
            .leftFoot = {{-0.25f, 0, 0.32f}, -4},
            .rightFoot = {{0.36f, 0, -0.12f}, 48},
            .hold = {.at = {0.15f, 0.09f, 0.3f}},
            .leftHand = onForestock,
            .rightHand = onGrip,
            .leftElbow = {-1, -0.7f, 0},
            .rightElbow = {1, -0.35f, -0.2f}};
}

/// Squarer and with the rifle further out than an enemy's, so that it shows past the helmet from above.
Pose HeroAiming() {
    const Pose pose = Aiming().With([](Pose& p) {
        p.chest = {4, 14, 2};
        p.gaze = {3, 3, -4};
        p.hold.at += Vec3{0.03f, 0, 0.01f};
    });
    // The whole figure steps aside, so that the barrel and not the body lies over the model's
    // origin.
    return pose.Moved({-0.17f, 0, 0});
}

/// `force` is 1 for a heavy rifle.
Pose Recoiling(const Pose& aiming, float force) {
    return aiming.With([force](Pose& p) {
        p.hips += Vec3{0, -0.015f, -0.05f} * force;
        p.chest += Vec3{-11, 7, 7} * force;
        p.gaze.x -= 9 * force;
        p.hold.at += Vec3{0.02f, 0.02f, -0.06f} * force;
        p.hold.turn.x -= 13 * force;
    });
}

/// The body comes forward again, a little too far.
Pose Recovering(const Pose& aiming) {
    return aiming.With([](Pose& p) {
        p.hips += Vec3{0, -0.015f, 0.015f};
        p.chest.x += 2;
        p.hold.turn.x += 1.5f;
    });
}

/// Down on one knee in a ball, with a hand on the helmet.
Pose Cowering() {
    Pose pose{.hips = {0, 0.34f, -0.27f},
              .hipsTurn = {28, 0, 0},
              .chest = {44, 0, 0},
              .gaze = {48, -6, 0},
              .leftFoot = {{-0.24f, 0, 0.06f}, -22, 8},
              .rightFoot = {{0.17f, 0, -0.4f}, 14, 62},
              .hold = {{0.36f, -0.17f, 0.2f}, {-68, 8, 0}},
              .rightHand = onGrip,
              .leftElbow = {-1, -0.3f, 0.5f},
              .rightElbow = {0.6f, -0.6f, -1}};
    // Set last: FromChest is called on the pose and can reckon only with what is already in it.
    // The reload's poses keep the same order.
    pose.leftHand = pose.FromChest({{-0.15f, 0.31f, 0.4f}, {0.6f, 0.7f, 0.2f}, {0.7f, -0.6f, -0.2f}});
    return pose;
}

Pose Breathing(const Pose& still, float phase, float depth) {
    // Chest and gaze lag the hips by a tenth and two tenths of a breath, so the movement travels
    // up the body. A looping caller has to pass a whole multiple of its own phase, such as 2 *
    // phase, or the body jumps where the loop starts again.
    return still.With([=](Pose& p) {
        p.hips.y += 0.008f * depth * Wave(phase);
        p.chest.x -= 1.2f * depth * Wave(phase - 0.1f);
        p.gaze.x -= 1.0f * depth * Wave(phase - 0.2f);
    });
}

Pose::Foot RunningRightFoot(float phase) {
    // The pitch is 0 at both ends, so that the cycle closes. The foot lies flat until 0.1, has its
    // heel up at 55 when contact ends, and folds to 105 behind the body at 0.48.
    static const std::vector<Keyframe<float>> heel{
        {0, 0}, {0.1f, 0}, {runGait.contact, 55, Ease::InQuad}, {0.48f, 105, Ease::OutSine}, {0.88f, -14}, {1, 0}};
    return {Vec3{0.12f, 0, 0} + runGait.FootAt(phase), 5, ValueAt(heel, Repeat(phase, 1))};
}

/// The body through the half of a stride that begins as the right foot lands.
Pose RightStep(float phase) {
    // Terms in `phase` have to change sign over half a cycle, and terms in 2 * phase have to
    // repeat. Running relies on both: at 0.5 it goes over to the mirrored pose, and anything else
    // would show there as a jolt.
    const float rightLead = Wave(phase + 0.3f);
    const float rightLoad = Wave(phase + 0.1f);
    return {.hips = {0.02f * rightLoad, 0.87f - 0.045f * Wave(2 * phase - 0.05f), 0},
            .hipsTurn = {11, -11 * rightLead, 3 * rightLoad},
            .chest = {11 + 3 * Wave(2 * phase - 0.15f), 22 * rightLead, -5 * rightLoad},
            .gaze = {-2 + 2.5f * Wave(2 * phase - 0.25f), 3 * rightLead, 0},
            .leftFoot = RunningRightFoot(phase + 0.5f).Mirrored(),
            .rightFoot = RunningRightFoot(phase)};
}

Pose Running(float phase) {
    // The second half is the first one mirrored: 0.75 gives RightStep(0.25) with left and right
    // exchanged.
    Pose pose = phase < 0.5f ? RightStep(phase) : RightStep(phase - 0.5f).Mirrored();
    const float swing = Wave(phase + 0.24f);
    // Rifle and arms are set after the mirroring, or the rifle would change hands at every half
    // stride.
    pose.hold = {{0.14f + 0.045f * swing, -0.1f - 0.02f * Wave(2 * phase - 0.2f), 0.27f - 0.02f * swing},
                 {-27 + 4 * Wave(2 * phase - 0.25f), -60 + 10 * swing, 0}};
    pose.leftHand = onForestock;
    pose.rightHand = onGrip;
    pose.leftElbow = {-1, -0.8f, -0.2f};
    pose.rightElbow = {1, -0.5f, -0.7f};
    return pose;
}

// Clips

AnimationClip HeroShot() {
    const Pose aiming = HeroAiming();
    const Pose boltShut = Recovering(aiming).With([](Pose& p) {
        p.hold.turn.z = 10;
        p.rightHand = onBolt;
    });
    const Pose boltOpen = boltShut.With([](Pose& p) {
        p.chest.y += 7;
        p.hold.turn.z = 16;
        p.rightHand = onBolt.Moved({0.03f, 0.03f, -0.15f});
    });
    // boltShut stands on both sides of boltOpen, so the hand returns the way it came. Starting and
    // ending on `aiming` lets the clip join the aim state without a jump.
    return KeyedClip({{0, aiming},
                      {0.07f, Recoiling(aiming, 1), Ease::OutCubic},
                      {0.32f, Recovering(aiming)},
                      {0.44f, boltShut},
                      {0.57f, boltOpen, Ease::OutCubic},
                      {0.7f, boltShut, Ease::InQuad},
                      {heroShotSeconds, aiming}});
}

AnimationClip HeroReload() {
    const Pose aiming = HeroAiming();
    const Pose raised = aiming.With([](Pose& p) {
        p.hips.y -= 0.03f;
        p.chest = {4, -12, 0};
        p.gaze = {20, 4, 0};
        p.hold = {{0.2f, -0.03f, 0.34f}, {-24, -42, -25}};
        p.leftHand = onMagazine;
    });
    const Pose pulled = raised.With([](Pose& p) {
        p.hold.turn.x += 5;
        p.leftHand = p.FromChest({{-0.58f, -0.04f, 0.3f}, {-0.6f, 0, 0.8f}, -axis::up});
    });
    const Pose atPouch = raised.With([](Pose& p) {
        p.hips.y -= 0.025f;
        p.chest = {9, -30, 7};
        p.gaze = {30, -28, 0};
        p.leftHand = p.FromChest({{-0.22f, -0.3f, 0.12f}, {0.3f, -1, 0.3f}, {1, 0.2f, -0.4f}});
        p.leftElbow = {-1, 0, -0.7f};
    });
    const Pose offered = raised.With([](Pose& p) { p.leftHand = onMagazine.Moved({-0.03f, -0.17f, 0}); });
    const Pose slapped = raised.With([](Pose& p) {
        p.hips.y += 0.02f;
        p.hold.at.y += 0.05f;
        p.hold.turn.x -= 9;
    });
    // Six tenths of the way back to the aim: the chest's y goes from -12 towards 14 and gets to
    // -12 + 0.6 * 26 = 3.6. Both hands are then set outright, since a blend would leave the left
    // one between magazine and forestock.
    const Pose boltShut = LerpUnclamped(raised, aiming, 0.6f).With([](Pose& p) {
        p.leftHand = onForestock;
        p.rightHand = onBolt;
    });
    const Pose boltOpen = boltShut.With([](Pose& p) {
        p.chest.y += 9;
        p.rightHand = onBolt.Moved({0.03f, 0.03f, -0.15f});
    });
    // atPouch is keyed twice, at 0.72 and 0.8, to keep the hand there for a moment.
    return KeyedClip({{0, aiming},
                      {0.26f, raised},
                      {0.46f, pulled, Ease::OutCubic},
                      {0.72f, atPouch},
                      {0.8f, atPouch},
                      {1.04f, offered},
                      {1.14f, slapped, Ease::InQuad},
                      {1.42f, boltShut},
                      {1.55f, boltOpen, Ease::OutCubic},
                      {1.66f, boltShut, Ease::InQuad},
                      {1.86f, Recovering(aiming)},
                      {reloadSeconds, aiming}});
}

Pose EnemyWatching(float phase) {
    return Breathing(Aiming(), 2 * phase, 1.5f).With([phase](Pose& p) {
        p.hips.x += 0.02f * Wave(phase);
        p.hold.turn += Vec3{1.5f * Wave(2 * phase), 3 * Wave(phase), 0};
        p.gaze.y += 3 * Wave(phase);
    });
}

/// It opens with a flinch, which also serves as the thump of dropping into cover.
Pose EnemyHiding(float phase) {
    // Times are fractions of the 3-second loop, so the deepest point at 0.05 comes after 0.15
    // seconds and all is over by 0.66. The -0.4 is a rebound that lifts the hips by 0.02.
    static const std::vector<Keyframe<float>> flinch{{0, 0}, {0.05f, 1, Ease::OutQuad}, {0.13f, -0.4f}, {0.22f, 0}};
    return Breathing(Cowering(), 3 * phase, 1.5f).With([phase](Pose& p) {
        const float squash = ValueAt(flinch, phase);
        p.hips.y -= 0.05f * squash;
        p.chest.x += 9 * squash;
        p.gaze += Vec3{9 * squash, 9 * Wave(phase), 0};
    });
}

AnimationClip EnemyShot() {
    const Pose aiming = Aiming();
    return KeyedClip(
        {{0, aiming}, {0.1f, Recoiling(aiming, 1.3f), Ease::OutCubic}, {0.38f, Recovering(aiming)}, {0.55f, aiming}});
}

// The speed is the clip's length over the wanted time, and the keys sample that hyperbola. The
// slope is its derivative, which keeps the curve close to it between keys. For the 2-second
// reload, the key at 4 seconds holds 0.5 with a slope of -2 / 16 = -0.125. The keys crowd at the
// short times, where the curve bends hardest.
Curve SpeedToLast(float clipSeconds) {
    std::vector<Curve::Key> keys;
    for (const float seconds : {0.1f, 0.15f, 0.25f, 0.4f, 0.6f, 1.0f, 1.5f, 2.5f, 4.0f, 6.0f, 10.0f}) {
        const float slope = -clipSeconds / (seconds * seconds);
        keys.emplace_back(seconds, clipSeconds / seconds, slope, slope);
    }
    return Curve(keys);
}

}  // namespace

namespace animations {

const AnimationGraph& Hero() {
    // The graph holds pointers to the clips, so they are static too and are built before it.
    static const AnimationClip aiming = CycleClip(3, [](float phase) { return Breathing(HeroAiming(), phase, 1); });
    static const AnimationClip shot = HeroShot();
    static const AnimationClip reloading = HeroReload();
    static const AnimationGraph graph{{
        {.name = aim, .clip = &aiming},
        {.name = shoot, .clip = &shot, .speedParameter = shootSpeed, .returnFade = 0.1f},
        {.name = reload, .clip = &reloading, .speedParameter = reloadSpeed, .returnFade = 0.1f},
    }};
    return graph;
}

const AnimationGraph& Enemy() {
    static const AnimationClip watching = CycleClip(3.6f, EnemyWatching);
    static const AnimationClip running = CycleClip(runSeconds, Running);
    static const AnimationClip cowering = CycleClip(3, EnemyHiding);
    static const AnimationClip shot = EnemyShot();
    // The run's `speed` is what one metre a second is worth: a cycle of runSeconds covers stride *
    // fortressScale metres. A soldier who moves just that far in 0.7 seconds gets a product of 1,
    // and the feet do not slide.
    static const AnimationGraph graph{{
        {.name = idle, .clip = &watching},
        {.name = run,
         .clip = &running,
         .speed = runSeconds / (runGait.stride * fortressScale),
         .speedParameter = runSpeed},
        {.name = takeCover, .clip = &cowering},
        {.name = shoot, .clip = &shot, .returnFade = 0.1f},
    }};
    return graph;
}

Curve ShootSpeedCurve() {
    // For example, a shot that is to last 0.6 seconds plays at 0.9 / 0.6 = 1.5.
    return SpeedToLast(heroShotSeconds);
}

Curve ReloadSpeedCurve() {
    return SpeedToLast(reloadSeconds);
}

}  // namespace animations
