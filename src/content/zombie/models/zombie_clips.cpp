/*
 * Makes the avatar's and the zombies' animation from poses written out in code. Pose functions
 * start from a base stance and override parts of it; those that take a phase become loops through
 * `CycleClip`, while actions are lists of timed poses for `KeyedClip`, mostly beginning and ending
 * in a pose of the loops so that they join up. `Avatar` and `Zombie` build their clips and graph
 * on the first call and keep them in function statics, because the graph's states hold pointers to
 * the clips. Game code reaches the clips through the names of states and parameters, which must
 * stay as they are.
 */
#include "content/zombie/models/zombie_clips.h"

#include "content/kits/puppet.h"
#include "content/people/humanoid.h"
#include "content/people/pose.h"

namespace {

// The avatar

constexpr float walkSeconds = 1;
constexpr float runSeconds = 0.68f;
// The stride is the ground covered in one cycle, speed times seconds, so that a planted foot
// doesn't slide. Contact is the share of the cycle a foot is down. With the feet half a cycle
// apart, 0.58 leaves both down for 0.08 of a cycle at each change of foot.
constexpr Gait walkGait{.stride = zombie_clips::avatarWalkSpeed * walkSeconds, .contact = 0.58f, .lift = 0.13f};
// A contact of 0.3 is less than half, so between steps both feet are in the air, twice a cycle for
// 0.2 of it each time.
constexpr Gait runGait{.stride = zombie_clips::avatarRunSpeed * runSeconds, .contact = 0.3f, .lift = 0.3f};
constexpr float shotSeconds = 0.32f;
constexpr float reloadSeconds = 1.5f;
constexpr float slashSeconds = 0.6f;
constexpr float dieSeconds = 1.5f;
constexpr float saluteSeconds = 2;

// Where the hands go on the pistol, from the chest: the right fist on the grip, the left cupped under it.
constexpr Pose::Hand pistolGrip{{0.1f, 0.08f, 0.44f}, {0, 0.05f, 1}, {-1, 0, 0}};
constexpr Pose::Hand pistolSupport{{0.05f, 0.05f, 0.41f}, {0.55f, 0.2f, 0.8f}, {0.7f, 0.6f, -0.3f}};

// The base of the avatar's armed poses. Moving a hand or an elbow here also shifts aiming,
// walking, running and the actions keyed from `Aiming`.
Pose Stance() {
    return Pose{}.With([](Pose& p) {
        p.hips = {0, 0.88f, 0};
        p.leftFoot = {{-0.15f, 0, 0.08f}, -8};
        p.rightFoot = {{0.16f, 0, -0.04f}, 14};
        p.rightHand = pistolGrip;
        p.leftHand = pistolSupport;
        p.rightElbow = {1, -0.6f, -0.3f};
        p.leftElbow = {-1, -0.8f, -0.2f};
    });
}

// A slow breath: the chest follows the hips by a tenth of a cycle and the gaze by a fifth. At
// phase 0 this is also the pose in which the shot, the reload and the slashes begin and end, so a
// change here carries over to them.
Pose Aiming(float phase) {
    return Stance().With([phase](Pose& p) {
        p.hips.y += 0.006f * Wave(phase);
        p.chest = {3 - 1.2f * Wave(phase - 0.1f), 4, 0};
        p.gaze = {2 - Wave(phase - 0.2f), 0, 0};
    });
}

/// One foot's round in a stride along `heading`, landing ahead at phase 0.
Pose::Foot Stepping(const Gait& gait, Vec3 stance, Vec3 heading, float phase, float heelLift) {
    const Vec3 step = gait.FootAt(phase);
    // Zero while the foot is down, then a half sine over the swing, so the heel is flat at both
    // ends. With a contact of 0.58, phase 0.79 is halfway through the swing and gives 1, the full
    // heel lift. `Repeat` folds the phase back into one cycle, since the left foot comes in half a
    // cycle ahead.
    const float swing =
        Repeat(phase, 1) > gait.contact ? std::sin(pi * InverseLerp(gait.contact, 1, Repeat(phase, 1))) : 0;
    // The step's length goes along the heading and its height straight up, so a zero heading makes
    // the foot tread on the spot. The 6 is a default yaw, which callers overwrite where they want
    // another.
    return {stance + heading * step.z + axis::up * step.y, 6, heelLift * swing};
}

/// The body going along `heading` (a unit on the ground plane, or zero) while it faces +z with the pistol up.
Pose Moving(const Gait& gait, Vec3 heading, float phase, bool running) {
    // Scales the lean and the twists by how much of the way is forward: 1 ahead, -1 backward, 0
    // sideways, about 0.71 on a forward diagonal. A runner leans 12 degrees going ahead, 12 the
    // other way going backward and not at all in a sidestep.
    const float forward = heading.z;
    // Every way at one ground speed, since the rate is set by the speed alone; a sidestep stands wider so as not to
    // cross the legs.
    const Vec3 stance{0.11f + 0.15f * std::abs(heading.x), 0, 0.02f};
    // A quarter cycle ahead of the side sway, to keep time with the right foot, which lands ahead
    // at phase 0. Hips and chest both take their twist from it.
    const float rightLead = Wave(phase + 0.25f);
    const float bounce = running ? 0.05f : 0.022f;
    Pose pose = Stance();
    pose.rightFoot = Stepping(gait, stance, heading, phase, running ? 70 : 25);
    // The same step mirrored in x and half a cycle later. Both feet use the one heading, so only
    // the stance is mirrored, not the direction of travel.
    pose.leftFoot = Stepping(gait, stance * Vec3{-1, 1, 1}, heading, phase + 0.5f, running ? 70 : 25);
    pose.leftFoot.yaw = -6;
    // Twice the phase gives one dip for each step. The dip scales with the heading's length, so
    // the still middle clip has none; at the peak of the wave running hips are at 0.86 - 0.05 =
    // 0.81.
    pose.hips.y = (running ? 0.86f : 0.875f) - bounce * Length(heading) * Wave(2 * phase + 0.25f);
    pose.hips.x = 0.015f * Wave(phase);
    const float lean = running ? 12 : 3;
    // The chest below twists against the hips by the same 8 degrees, so the swing of the legs is
    // cancelled above and the pistol stays on its mark. The chest's extra 4 is the yaw it has in
    // `Aiming`.
    pose.hipsTurn = {lean * forward, -8 * forward * rightLead, 2 * Wave(phase)};
    pose.chest = {(running ? 4 : 2) * forward, 8 * forward * rightLead + 4, -2 * Wave(phase)};
    // Half the lean is taken back by the head: 6 of the 12 degrees in a forward run.
    pose.gaze = {-lean * forward * 0.5f, 0, 0};
    return pose;
}

/// Nine clips over the plane of "MoveX" and "MoveZ", the still middle among them.
struct Directions {
    std::vector<AnimationClip> clips;

    // The gait is captured by reference, so pass one that lives on, as the constants above do;
    // heading and running are captured by value, since the heading changes with each turn of the
    // loop.
    Directions(const Gait& gait, float seconds, bool running) {
        clips.reserve(9);
        for (int x = -1; x <= 1; ++x) {
            for (int z = -1; z <= 1; ++z) {
                // Diagonals are cut to unit length so that their stride is as long as the straight
                // ones. The middle is set apart because a zero vector can't be normalized.
                const Vec3 heading = x == 0 && z == 0 ? Vec3{} : Normalized(Vec3(x, 0, z));
                clips.push_back(CycleClip(
                    seconds, [&gait, heading, running](float phase) { return Moving(gait, heading, phase, running); }));
            }
        }
    }

    // The points hold pointers into `clips`, so this object must outlive the graph made from them
    // and its clips must not change afterwards.
    std::vector<BlendPoint> Plane() const {
        std::vector<BlendPoint> plane;
        int index = 0;
        for (int x = -1; x <= 1; ++x) {
            for (int z = -1; z <= 1; ++z) {
                // The index relies on the loops running in the constructor's order: (-1, -1) is
                // clip 0, the still middle is 4 and (1, 1) is 8. Diagonals sit at the corners of
                // the square, though their headings are of unit length.
                plane.push_back({.at = static_cast<float>(x), .clip = &clips[index++], .atY = static_cast<float>(z)});
            }
        }
        return plane;
    }
};

Pose Saluting(float phase) {
    return Pose{}.With([phase](Pose& p) {
        p.hips.y = 0.895f + 0.004f * Wave(phase);
        p.leftFoot = {{-0.1f, 0, 0.06f}, -14};
        p.rightFoot = {{0.1f, 0, 0.06f}, 14};
        p.chest = {-3, 0, 0};
        p.gaze = {-2, 0, 0};
        // The fingertips at the right brow, the palm down and out.
        p.rightHand = {{0.1f, 0.33f, 0.13f}, {-0.62f, 0.62f, 0.2f}, {0.2f, -0.5f, 0.84f}};
        p.rightElbow = {1, 0, 0.1f};
        p.leftHand = {{-0.24f, -0.48f, 0.02f}, -axis::up, axis::right};
    });
}

/// On the back, arms flung out: the chest a hand's breadth off the ground.
Pose Lying() {
    // `Death` ends in this pose and `Rise` starts from it, so a change here moves both.
    return Pose{}.With([](Pose& p) {
        p.hips = {0.05f, 0.13f, -0.55f};
        p.hipsTurn = {-84, 8, 4};
        p.chest = {-4, -6, 6};
        p.gaze = {-70, 25, 10};
        p.leftFoot = {{-0.28f, 0.02f, 0.28f}, -35, -30};
        p.rightFoot = {{0.3f, 0.02f, 0.15f}, 40, -20};
        p.leftHand = {{-0.55f, -0.1f, 0.1f}, -axis::right, -axis::up};
        p.rightHand = {{0.5f, -0.12f, 0.3f}, Normalized(Vec3{1, 0, 0.5f}), -axis::up};
        p.leftElbow = {-0.5f, -1, 0};
        p.rightElbow = {0.5f, -1, 0};
    });
}

// The hit grows out of the aim, while the buckling is posed from scratch and so carries nothing
// over from the pistol stance.
AnimationClip Death() {
    const Pose aim = Aiming(0);
    const Pose hit = aim.With([](Pose& p) {
        p.hips += Vec3{0, -0.04f, -0.08f};
        p.chest = {-18, -10, 6};
        p.gaze = {-25, 0, 0};
        p.rightHand = p.FromChest({{0.3f, 0.1f, 0.25f}, Normalized(Vec3{0.3f, 0.6f, 0.6f}), -axis::right});
        p.leftHand = p.FromChest({{-0.3f, 0.05f, 0.2f}, Normalized(Vec3{-0.3f, 0.6f, 0.6f}), axis::right});
    });
    const Pose buckled = Pose{}.With([](Pose& p) {
        p.hips = {0, 0.5f, -0.25f};
        p.hipsTurn = {-30, 5, 0};
        p.chest = {-15, -5, 5};
        p.gaze = {-30, 10, 0};
        p.leftFoot = {{-0.2f, 0, 0.2f}, -20};
        p.rightFoot = {{0.22f, 0, 0.05f}, 25, 30};
        p.leftHand = {{-0.45f, -0.3f, -0.1f}, -axis::up, axis::right};
        p.rightHand = {{0.45f, -0.3f, 0}, -axis::up, -axis::right};
    });
    // The fall gathers speed until the back strikes the ground at 1.05 s; the body then bounces by
    // 2 cm and settles in the last 0.3 s. The times are plain seconds, so `dieSeconds` must stay
    // above 1.2.
    return KeyedClip({{0, aim},
                      {0.15f, hit, Ease::OutCubic},
                      {0.55f, buckled, Ease::InQuad},
                      {1.05f, Lying(), Ease::InCubic},
                      {1.2f, Lying().Moved({0, 0.02f, 0}), Ease::OutQuad},
                      {dieSeconds, Lying()}});
}

AnimationClip Shot() {
    const Pose aim = Aiming(0);
    // Both hands move by the same offset so that the left stays cupped under the grip, while the
    // right hand's fingers tip upward and lift the muzzle.
    const Pose kicked = aim.With([](Pose& p) {
        p.chest.x -= 4;
        p.rightHand = p.rightHand.Moved({0, 0.05f, -0.06f});
        p.rightHand.fingers = Normalized(Vec3{0, 0.45f, 1});
        p.leftHand = p.leftHand.Moved({0, 0.05f, -0.06f});
    });
    // The aim is back at 0.2 s and held to the end at 0.32 s, so the tail of the clip is already
    // the resting pose.
    return KeyedClip({{0, aim}, {0.05f, kicked, Ease::OutCubic}, {0.2f, aim, Ease::InOutSine}, {shotSeconds, aim}});
}

// The pistol is tilted inward, the left hand goes to the belt, waits there for 0.12 s, comes back
// and pushes up by 6 cm before the aim returns.
AnimationClip Reload() {
    const Pose aim = Aiming(0);
    const Pose tilted = aim.With([](Pose& p) {
        p.chest = {8, -6, 0};
        p.gaze = {22, -4, 0};
        p.rightHand = {{0.12f, -0.02f, 0.36f}, Normalized(Vec3{-0.4f, 0.3f, 0.85f}), Normalized(Vec3{-0.3f, -0.9f, 0})};
        p.leftHand = {{-0.02f, -0.12f, 0.34f}, Normalized(Vec3{0.5f, 0.5f, 0.5f}), Normalized(Vec3{0.8f, 0, -0.5f})};
    });
    const Pose atBelt = tilted.With([](Pose& p) {
        p.leftHand = {{-0.2f, -0.33f, 0.1f}, Normalized(Vec3{0.2f, -1, 0.2f}), axis::right};
        p.leftElbow = {-1, -0.2f, -0.6f};
    });
    const Pose slapped = tilted.With([](Pose& p) { p.leftHand = p.leftHand.Moved({0, 0.06f, 0}); });
    // These keys are in seconds and don't scale with `reloadSeconds`, which must stay above 1.25.
    // The sound cues given to the hero carry progress marks of their own, so moving a key here
    // shifts the picture against the sound.
    return KeyedClip({{0, aim},
                      {0.2f, tilted, Ease::OutCubic},
                      {0.5f, atBelt, Ease::InOutSine},
                      {0.62f, atBelt},
                      {0.92f, tilted, Ease::InOutSine},
                      {1.02f, slapped, Ease::OutCubic},
                      {1.25f, tilted},
                      {reloadSeconds, aim, Ease::InOutSine}});
}

/// A knife slash from one side across to the other, at the height of a head; `side` is 1 when the blade comes from
/// the right.
AnimationClip Slash(float side) {
    const Pose aim = Aiming(0);
    // Mirrors a hand pose across the body for `side` -1: x of the place and of the fingers changes
    // sign, and the palm turns to the other side, while the twist stays. Drawn back, the blade
    // starts at x = 0.4 for side 1 and at -0.4 for side -1.
    const auto knife = [side](Vec3 at, Vec3 fingers, float twist) {
        return Pose::Hand{{at.x * side, at.y, at.z},
                          Normalized(Vec3{fingers.x * side, fingers.y, fingers.z}),
                          Normalized(Vec3{-side, twist, 0})};
    };
    const Pose drawn = aim.With([&](Pose& p) {
        p.chest = {0, 25 * side, 0};
        p.rightHand = knife({0.4f, 0.3f, 0.1f}, {0.5f, 0.3f, 0.8f}, 0.2f);
        p.rightElbow = {1, 0.2f, -0.6f};
        p.leftHand = {{-0.15f, -0.05f, 0.3f}, Normalized(Vec3{0.3f, 0.2f, 1}), axis::right};
    });
    // Built on the drawn pose, so the left hand stays tucked in throughout; the right elbow is not
    // mirrored, as the same arm cuts both ways.
    const Pose struck = drawn.With([&](Pose& p) {
        p.chest = {3, -22 * side, 0};
        p.rightHand = knife({-0.05f, 0.26f, 0.58f}, {-0.3f, 0.1f, 1}, -0.3f);
        p.rightElbow = {1, -0.4f, 0};
    });
    const Pose followed = struck.With([&](Pose& p) {
        p.chest = {6, -30 * side, 0};
        p.rightHand = knife({-0.3f, 0.05f, 0.35f}, {-0.8f, -0.2f, 0.4f}, -0.5f);
    });
    // The keys are shares of `slashSeconds`: with 0.6 s the blade is drawn at 0.108 s, strikes at
    // 0.252 s and has followed through at 0.36 s.
    return KeyedClip({{0, aim},
                      {0.18f * slashSeconds, drawn, Ease::OutCubic},
                      {0.42f * slashSeconds, struck, Ease::InCubic},
                      {0.6f * slashSeconds, followed, Ease::OutCubic},
                      {slashSeconds, aim, Ease::InOutSine}});
}

// The zombie

constexpr float zombieIdleSeconds[] = {3.2f, 2.6f, 3.8f, 2.9f, 2.2f};
// Indexed by variant, 0 to 4, together with the idle times, the carriages, the walk speeds in
// `zombie_clips` and the suffixes of the state names. Another variant needs an entry in each, and
// the loops in `Zombie` must count it.
constexpr float zombieWalkSeconds[] = {1.5f, 1.7f, 1.4f, 1.8f, 1.0f};
constexpr float riseSeconds = 1.6f;
// Must not be less than `attackWindowEnd`, since the attack's last key lies here, after the
// window.
constexpr float attackSeconds = 2;
constexpr float slashClipSeconds = 1.1f;
constexpr float backslashSeconds = 1;
constexpr float fireSeconds = 0.42f;
constexpr float kneelClipSeconds = 1.6f;
constexpr float feedSeconds = 2.4f;

/// How each of the five zombies carries itself; the variant's own lurch, lean and arms.
struct Carriage {
    float lean = 18;           // degrees forward
    float loll = 10;           // degrees the head hangs to the side
    float limp = 0;            // share of the stride the right leg drags
    Vec3 rightReach{0, 0, 0};  // from the hanging hand, from the chest
    Vec3 leftReach{0, 0, 0};
};

constexpr Carriage carriages[] = {
    {.lean = 16, .loll = 12, .rightReach = {-0.12f, 0.3f, 0.4f}, .leftReach = {0.12f, 0.3f, 0.42f}},
    {.lean = 24, .loll = -8, .limp = 0.35f},
    {.lean = 12, .loll = 16, .rightReach = {-0.1f, 0.32f, 0.45f}},
    {.lean = 28, .loll = 6, .limp = 0.2f, .leftReach = {0.1f, 0.25f, 0.35f}},
    {.lean = 22, .loll = -12, .rightReach = {-0.05f, 0.2f, 0.3f}, .leftReach = {0.05f, 0.2f, 0.3f}},
};

// The base of the zombies' upright poses. A reach is added to the hanging hand's place and also to
// its finger direction, so a raised arm points where it reaches. For the first carriage the right
// hand goes from (0.3, -0.44, 0.12) to (0.18, -0.14, 0.52).
Pose Hunched(const Carriage& c, float phase, float sway) {
    return Pose{}.With([&](Pose& p) {
        p.hips = {0.02f * sway * Wave(phase), 0.86f, -0.03f};
        // The lean is shared between hips and chest, 0.3 to 0.7, and the gaze takes back 0.35 of
        // it. A lean of 16 gives 4.8 and 11.2 degrees, with the head raised by 5.6.
        p.hipsTurn = {c.lean * 0.3f, 4 * sway * Wave(phase), 3 * sway * Wave(phase - 0.2f)};
        p.chest = {c.lean * 0.7f + 3 * Wave(phase - 0.1f), -5 * sway * Wave(phase), -4 * sway * Wave(phase)};
        p.gaze = {-c.lean * 0.35f + 4 * Wave(2 * phase), 6 * sway * Wave(phase - 0.3f), c.loll};
        p.leftFoot = {{-0.16f, 0, 0.06f}, -16};
        p.rightFoot = {{0.15f, 0, -0.05f}, 20};
        // The hands stay below the chin, so that a shot at the face meets the head.
        p.rightHand = {Vec3{0.3f, -0.44f, 0.12f} + c.rightReach, Normalized(Vec3{0, -0.6f, 0.4f} + c.rightReach),
                       -axis::right};
        p.leftHand = {Vec3{-0.3f, -0.44f, 0.12f} + c.leftReach, Normalized(Vec3{0, -0.6f, 0.4f} + c.leftReach),
                      axis::right};
        // Added after the hands are placed, and at different phases, so that the arms don't bob in
        // step.
        p.rightHand.at.y += 0.02f * sway * Wave(phase + 0.1f);
        p.leftHand.at.y += 0.02f * sway * Wave(phase + 0.4f);
        p.rightElbow = {0.8f, -0.6f, -0.4f};
        p.leftElbow = {-0.8f, -0.6f, -0.4f};
    });
}

// Sway runs 1, 1.3, 1.6, 1, 1.3 over the five variants. The variant isn't checked, so it must be a
// valid index of `carriages`.
Pose ZombieIdle(int variant, float phase) {
    return Hunched(carriages[variant], phase, 1 + 0.3f * static_cast<float>(variant % 3));
}

Pose ZombieWalk(int variant, float phase) {
    const Carriage& c = carriages[variant];
    const float seconds = zombieWalkSeconds[variant];
    // The states built from these walks have no speed parameter, so at the clip's own rate the
    // feet hold the ground only for a zombie moving at its variant's walk speed. The last variant
    // steps higher, and its contact of 0.5 lets one foot lift just as the other lands; the rest
    // have both down for a while.
    const Gait gait{.stride = zombie_clips::zombieWalkSpeeds[variant] * seconds,
                    .contact = variant == 4 ? 0.5f : 0.64f,
                    .lift = variant == 4 ? 0.14f : 0.07f};
    const float rightLead = Wave(phase + 0.25f);
    Pose pose = Hunched(c, phase, 1.5f);
    // The limp lowers the heel and, two lines on, the foot itself, but leaves the stride as long
    // as the other leg's. With a limp of 0.35 the heel rises 13 degrees instead of 20.
    pose.rightFoot = Stepping(gait, {0.13f, 0, 0}, axis::forward, phase, 20 * (1 - c.limp));
    pose.rightFoot.yaw = 14;
    pose.rightFoot.at.y *= 1 - c.limp;  // the bad leg drags
    pose.leftFoot = Stepping(gait, {-0.14f, 0, 0}, axis::forward, phase + 0.5f, 20);
    pose.leftFoot.yaw = -12;
    pose.hips.y = 0.8f - 0.025f * Wave(2 * phase + 0.25f) -
                  0.02f * c.limp * Wave(phase);  // knees bent, so that no stride overreaches
    pose.hips.x = 0.04f * Wave(phase);
    // Replaces the yaw and roll that `Hunched` set, but keeps its pitch, so the variant's lean
    // survives. The limp adds a steady tilt of the hips, about 2 degrees at 0.35.
    pose.hipsTurn.y = -9 * rightLead;
    pose.hipsTurn.z = 5 * Wave(phase) + 6 * c.limp;
    pose.chest.y = 10 * rightLead;
    pose.chest.z = -6 * Wave(phase);
    // The longer an arm reaches, the less it swings: a hanging hand moves the full 8 cm, one with
    // a reach of about 0.51 roughly 4 cm. Reaches must stay shorter than 1, or the swing would
    // turn round.
    pose.rightHand.at.z += 0.08f * rightLead * (1 - Length(c.rightReach));
    pose.leftHand.at.z -= 0.08f * rightLead * (1 - Length(c.leftReach));
    return pose;
}

AnimationClip Rise() {
    const Pose lying = Lying();
    const Pose sitting = Pose{}.With([](Pose& p) {
        p.hips = {0, 0.16f, -0.35f};
        p.hipsTurn = {-20, 0, 0};
        p.chest = {45, 0, 0};
        p.gaze = {10, -15, 12};
        p.leftFoot = {{-0.2f, 0, 0.35f}, -20};
        p.rightFoot = {{0.22f, 0, 0.15f}, 25, 10};
        p.leftHand = {{-0.35f, -0.35f, -0.15f}, -axis::up, axis::right};
        p.rightHand = {{0.38f, -0.3f, 0.15f}, Normalized(Vec3{0, -1, 0.3f}), -axis::right};
    });
    const Pose crouched = Pose{}.With([](Pose& p) {
        p.hips = {0, 0.48f, -0.1f};
        p.hipsTurn = {30, 0, 0};
        p.chest = {35, -10, 5};
        p.gaze = {-10, 10, 10};
        p.leftFoot = {{-0.18f, 0, 0.22f}, -20};
        p.rightFoot = {{0.2f, 0, -0.1f}, 25, 30};
        p.rightHand = {{0.3f, -0.45f, 0.25f}, Normalized(Vec3{0, -1, 0.3f}), -axis::right};
        p.leftHand = {{-0.3f, -0.4f, 0.25f}, Normalized(Vec3{0, -1, 0.3f}), axis::right};
    });
    // One clip serves the five variants, and it ends in the first one's idle. The body lies still
    // for 0.19 s, sits at 0.67 s and crouches at 1.15 s; the last ease overshoots a little before
    // it stands.
    return KeyedClip({{0, lying},
                      {0.12f * riseSeconds, lying},
                      {0.42f * riseSeconds, sitting, Ease::OutCubic},
                      {0.72f * riseSeconds, crouched, Ease::InOutSine},
                      {riseSeconds, ZombieIdle(0, 0), Ease::OutBack}});
}

/// A grab with both hands and a bite: the lunge peaks at 45 % of the window that the rules play.
AnimationClip Attack(bool alternate) {
    const Pose idle = ZombieIdle(0, 0);
    // The bite is tied to the window's constants, so it moves with them.
    const float contact =
        zombie_clips::attackWindowStart + 0.45f * (zombie_clips::attackWindowEnd - zombie_clips::attackWindowStart);
    const Pose reared = idle.With([alternate](Pose& p) {
        p.hips += Vec3{0, 0.02f, -0.06f};
        p.chest = {2, alternate ? 25.0f : 5.0f, 0};
        p.gaze = {-8, alternate ? -15.0f : 0.0f, 0};
        p.rightHand = {{0.3f, -0.12f, 0.32f}, Normalized(Vec3{0, 0.2f, 1}), Normalized(Vec3{-1, -0.3f, 0})};
        p.leftHand = {{-0.3f, -0.12f, 0.32f}, Normalized(Vec3{0, 0.2f, 1}), Normalized(Vec3{1, -0.3f, 0})};
        // Comes last because it replaces the right hand set above. The alternate attack winds up
        // with this arm and a turned chest, then swings it across, while the left hand does the
        // same in both.
        if (alternate) p.rightHand = {{0.45f, -0.05f, 0.05f}, Normalized(Vec3{0.3f, 0.3f, 0.9f}), -axis::right};
    });
    const Pose lunged = idle.With([alternate](Pose& p) {
        p.hips += Vec3{0, -0.06f, 0.16f};
        p.chest = {32, alternate ? -20.0f : 0.0f, 0};
        p.gaze = {-22, 0, 0};
        p.leftFoot.at.z += 0.05f;
        p.rightFoot = {{0.16f, 0, -0.2f}, 20, 35};
        p.rightHand = {{0.2f, -0.2f, 0.55f}, Normalized(Vec3{-0.2f, -0.1f, 1}), Normalized(Vec3{-1, -0.5f, 0})};
        p.leftHand = {{-0.2f, -0.2f, 0.55f}, Normalized(Vec3{0.2f, -0.1f, 1}), Normalized(Vec3{1, -0.5f, 0})};
        if (alternate) p.rightHand = {{-0.15f, -0.3f, 0.5f}, Normalized(Vec3{-0.8f, -0.2f, 0.5f}), -axis::up};
    });
    // The keys at 0.25 s either side of the contact must fall inside the window to stay in order.
    // The earlier one sets the limit: 0.45 of the window has to exceed 0.25 s, so the window must
    // be longer than about 0.56 s.
    return KeyedClip({{0, idle},
                      {zombie_clips::attackWindowStart, idle},
                      {contact - 0.25f, reared, Ease::OutCubic},
                      {contact, lunged, Ease::InCubic},
                      {contact + 0.25f, lunged.Moved({0, 0.01f, -0.02f})},
                      {zombie_clips::attackWindowEnd, idle, Ease::InOutSine},
                      {attackSeconds, idle}});
}

/// The machete from high on the right down across the body, or back up from the left (`backhand`).
AnimationClip MacheteSlash(bool backhand) {
    // The second variant is the base because both its arms hang, so no reach is mixed into the
    // left arm while the right one cuts.
    const Pose idle = ZombieIdle(1, 0);
    const float seconds = backhand ? backslashSeconds : slashClipSeconds;
    // A share of the clip, not seconds: the forehand lands at 0.45 * 1.1 = 0.495 s, the backhand
    // at 0.36 s.
    const float contact = backhand ? 0.36f : 0.45f;
    // The chest winds up toward the side the blade starts from and unwinds through the cut: from
    // 30 to -28 degrees for the forehand, from -35 to 25 for the backhand.
    const Pose raised = idle.With([backhand](Pose& p) {
        p.chest = {6, backhand ? -35.0f : 30.0f, backhand ? 0.0f : -8.0f};
        p.rightHand = backhand ? Pose::Hand{{-0.3f, -0.25f, 0.2f}, Normalized(Vec3{-0.5f, -0.6f, 0.4f}), -axis::up}
                               : Pose::Hand{{0.42f, 0.18f, -0.08f}, Normalized(Vec3{0.3f, 0.6f, -0.3f}), -axis::right};
        p.rightElbow = {1, 0.3f, -0.3f};
    });
    const Pose cut = idle.With([backhand](Pose& p) {
        p.hips += Vec3{0, -0.04f, 0.1f};
        p.chest = {24, backhand ? 25.0f : -28.0f, 0};
        p.rightHand = backhand ? Pose::Hand{{0.35f, 0, 0.45f}, Normalized(Vec3{0.7f, 0.1f, 0.7f}), axis::up}
                               : Pose::Hand{{-0.05f, -0.22f, 0.52f}, Normalized(Vec3{-0.4f, -0.3f, 0.85f}), -axis::up};
        p.rightFoot = {{0.18f, 0, -0.18f}, 20, 25};
    });
    const Pose followed = cut.With([backhand](Pose& p) {
        p.rightHand = backhand ? Pose::Hand{{0.45f, 0.05f, 0.15f}, Normalized(Vec3{0.6f, 0.4f, -0.2f}), axis::up}
                               : Pose::Hand{{-0.3f, -0.4f, 0.3f}, Normalized(Vec3{-0.6f, -0.7f, 0.3f}), -axis::up};
    });
    // The blade is fully raised at 55 % of the time to contact, and the follow-through ends a
    // fifth of the clip after it, so the contact share must stay below 0.8.
    return KeyedClip({{0, idle},
                      {contact * seconds * 0.55f, raised, Ease::OutCubic},
                      {contact * seconds, cut, Ease::InCubic},
                      {(contact + 0.2f) * seconds, followed, Ease::OutCubic},
                      {seconds, idle, Ease::InOutSine}});
}

// Fixing the pitch of chest and gaze drops the idle's nodding, which would wave the gun up and
// down; the sideways sway of the third variant remains.
Pose GunStance(float phase) {
    return ZombieIdle(2, phase).With([](Pose& p) {
        p.chest.x = 8;
        p.gaze.x = -4;
        p.rightHand = {{0.25f, 0.06f, 0.42f}, axis::forward, -axis::right};
        p.rightElbow = {1, -0.5f, -0.2f};
    });
}

// Begins and ends at phase 0 of the aiming loop, so a shot joins it without a jump.
AnimationClip FireGun() {
    const Pose aim = GunStance(0);
    const Pose kicked = aim.With([](Pose& p) {
        p.chest.x -= 8;
        p.gaze.x -= 6;
        p.rightHand = {{0.25f, 0.12f, 0.36f}, Normalized(Vec3{0, 0.5f, 1}), -axis::right};
    });
    return KeyedClip({{0, aim}, {0.06f, kicked, Ease::OutCubic}, {fireSeconds, aim, Ease::InOutSine}});
}

/// Down on the right knee, hunched over what lies before it.
Pose Kneeling(float phase) {
    // The hands work against each other, one forward by up to 4 cm as the other draws back, and
    // the head dips twice in each cycle. The right foot's pitch of 75 degrees puts it on its toes
    // behind the knee.
    return Pose{}.With([phase](Pose& p) {
        p.hips = {0, 0.5f, -0.12f};
        p.hipsTurn = {30, 0, 0};
        p.chest = {38 + 6 * Wave(phase), 4 * Wave(phase), 0};
        p.gaze = {45 + 12 * Wave(2 * phase), 0, 8};
        p.leftFoot = {{-0.17f, 0, 0.3f}, -10};
        p.rightFoot = {{0.16f, 0.0f, -0.42f}, 10, 75};
        p.rightHand = {{0.22f, -0.55f, 0.38f + 0.04f * Wave(phase)}, Normalized(Vec3{0, -1, 0.4f}), -axis::right};
        p.leftHand = {{-0.22f, -0.55f, 0.4f - 0.04f * Wave(phase)}, Normalized(Vec3{0, -1, 0.4f}), axis::right};
        p.rightElbow = {1, -0.3f, -0.5f};
        p.leftElbow = {-1, -0.3f, -0.5f};
    });
}

AnimationClip Kneel() {
    const Pose idle = ZombieIdle(0, 0);
    const Pose stooped = idle.With([](Pose& p) {
        p.hips = {0, 0.7f, -0.08f};
        p.chest.x = 35;
        p.rightFoot = {{0.16f, 0, -0.3f}, 12, 40};
    });
    // The knee is down at 1.12 s, and the rest of the clip holds `Kneeling(0)`, the first pose of
    // "Feed", so feeding can take over at any point of that hold.
    return KeyedClip({{0, idle},
                      {0.35f * kneelClipSeconds, stooped, Ease::InOutSine},
                      {0.7f * kneelClipSeconds, Kneeling(0), Ease::OutCubic},
                      {kneelClipSeconds, Kneeling(0)}});
}

}  // namespace

namespace zombie_clips {

// The clips are declared before the graph because its lambda takes their addresses; statics are
// set up in this order, once, on the first call.
const AnimationGraph& Avatar() {
    static const AnimationClip aiming = CycleClip(3, Aiming);
    static const Directions walking(walkGait, walkSeconds, false);
    static const Directions running(runGait, runSeconds, true);
    static const AnimationClip saluting = CycleClip(saluteSeconds, Saluting);
    static const AnimationClip dying = Death();
    static const AnimationClip shot = Shot();
    static const AnimationClip reloading = Reload();
    // Named for the way the blade travels: "Left" starts on the right, at side 1, and cuts across
    // to the left.
    static const AnimationClip left = Slash(1);
    static const AnimationClip right = Slash(-1);
    static const AnimationGraph graph = [] {
        AnimationGraph made{{
            {.name = "Aim", .clip = &aiming},
            {.name = "Walk",
             .blend = walking.Plane(),
             .blendParameter = "MoveX",
             .blendParameterY = "MoveZ",
             .speedParameter = "LocomotionRate"},
            {.name = "Run",
             .blend = running.Plane(),
             .blendParameter = "MoveX",
             .blendParameterY = "MoveZ",
             .speedParameter = "LocomotionRate"},
            {.name = "Briefing Salute", .clip = &saluting},
            {.name = "Die", .clip = &dying, .speedParameter = "Rate"},
        }};
        // The mask holds these actions to the spine, so the legs go on walking or running under
        // them. The leg poses in the shot, reload and slash clips therefore matter little, unlike
        // those in "Die", which is a state of the base layer.
        made.AddLayer({.name = "Upper Actions",
                       .states = {{.name = "Shoot", .clip = &shot, .speedParameter = "Rate"},
                                  {.name = "Reload", .clip = &reloading, .speedParameter = "Rate"},
                                  {.name = "Left", .clip = &left, .speedParameter = "Rate"},
                                  {.name = "Right", .clip = &right, .speedParameter = "Rate"}},
                       .mask = {"Spine"}});
        made.SetHumanoid(HumanoidRoles());
        return made;
    }();
    return graph;
}

const AnimationGraph& Zombie() {
    // Filled completely before the graph takes pointers to the elements, and not changed
    // afterwards; adding a clip later could move the others and leave the states with dangling
    // pointers.
    static const std::vector<AnimationClip> idles = [] {
        std::vector<AnimationClip> made;
        for (int variant = 0; variant < 5; ++variant) {
            made.push_back(
                CycleClip(zombieIdleSeconds[variant], [variant](float phase) { return ZombieIdle(variant, phase); }));
        }
        return made;
    }();
    static const std::vector<AnimationClip> walks = [] {
        std::vector<AnimationClip> made;
        for (int variant = 0; variant < 5; ++variant) {
            made.push_back(
                CycleClip(zombieWalkSeconds[variant], [variant](float phase) { return ZombieWalk(variant, phase); }));
        }
        return made;
    }();
    static const AnimationClip rising = Rise();
    static const AnimationClip attack = Attack(false);
    static const AnimationClip attackB = Attack(true);
    static const AnimationClip slash = MacheteSlash(false);
    static const AnimationClip backslash = MacheteSlash(true);
    static const AnimationClip aimGun = CycleClip(2.4f, GunStance);
    static const AnimationClip fireGun = FireGun();
    static const AnimationClip kneel = Kneel();
    static const AnimationClip feed = CycleClip(feedSeconds, Kneeling);
    static const AnimationGraph graph = [] {
        // The first variant has no suffix, so its states are plain "Idle" and "Walk". The "B" of
        // "Attack B" and "Slash B" below is a second version of the move and has nothing to do
        // with the variant.
        static constexpr const char* suffixes[] = {"", " B", " C", " D", " E"};
        std::vector<AnimationState> states;
        for (int variant = 0; variant < 5; ++variant) {
            states.push_back({.name = std::string("Idle") + suffixes[variant], .clip = &idles[variant]});
        }
        for (int variant = 0; variant < 5; ++variant) {
            states.push_back({.name = std::string("Walk") + suffixes[variant], .clip = &walks[variant]});
        }
        for (const auto& [name, clip] :
             std::initializer_list<std::pair<const char*, const AnimationClip*>>{{"Rise", &rising},
                                                                                 {"Attack", &attack},
                                                                                 {"Attack B", &attackB},
                                                                                 {"Slash", &slash},
                                                                                 {"Slash B", &backslash},
                                                                                 {"Aim Gun", &aimGun},
                                                                                 {"Fire Gun", &fireGun},
                                                                                 {"Kneel", &kneel},
                                                                                 {"Feed", &feed}}) {
            states.push_back({.name = name, .clip = clip});
        }
        AnimationGraph made{states};
        made.SetHumanoid(HumanoidRoles());
        return made;
    }();
    return graph;
}

}  // namespace zombie_clips
