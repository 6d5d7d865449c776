/*
 * Builds a footballer's animation clips in code and wires them into two state graphs, one for
 * outfield players and one for the goalkeeper. Functions of a phase give the looping movements,
 * sampled through CycleClip, while one-off actions are a few key poses at set times passed to
 * KeyedClip. Key poses are mostly derived from one another with With, which changes some fields of
 * a copy, so an edit to a base pose such as Standing or KeeperReady reaches the poses and clips
 * built on it. The finished clips live in one shared static set that both graphs point into, and
 * each graph is made on its first request.
 */
#include "content/football/models/footballer_clips.h"

#include "content/kits/puppet.h"
#include "content/people/humanoid.h"
#include "content/people/pose.h"

namespace {

using namespace footballer_clips;

// One round of the legs, both steps included. The stride length is worked out from this, so a
// change here alters how long the steps are and how fast the legs turn, but not the ground speed:
// at 0.5 the run would cover 1.9 m a round instead of 2.28, still at 3.8 m/s.
constexpr float runSeconds = 0.6f;
constexpr float backSeconds = 0.5f;
constexpr float sidestepSeconds = 0.5f;
// From here down these are the times of the last key in their clips, whose earlier keys are plain
// numbers further on. Each has to stay above the last of those to keep the keys in order:
// receiveSeconds above 0.42 in Heading, for instance, and diveSeconds above 2.6.
constexpr float receiveSeconds = 0.55f;
constexpr float tackleSeconds = 1.1f;
constexpr float standUpSeconds = 0.55f;
constexpr float diveSeconds = 3.15f;
constexpr float blockSeconds = 2.63f;
constexpr float catchSeconds = 2.03f;
constexpr float scoopSeconds = 2.5f;

/// The round of one foot over the ground, with no overshoot, so that the foot stays within reach of the ball under
/// the body.
struct Stride {
    float length = 2;       // metres of ground that pass in one round
    float contact = 0.33f;  // the share of the round for which the foot is down
    float lift = 0.3f;      // metres

    /// From the middle of the contact, along the way the body goes. It lands at phase 0.
    Vec3 FootAt(float phase) const {
        phase = Repeat(phase, 1);
        // Half of the ground that passes during the contact, so the foot is down for equal
        // distances ahead of and behind the middle. For the run this is 2.28 * 0.31 / 2, about
        // 0.35 m.
        const float front = length * contact / 2;
        // On the ground the foot goes back by `length` a round, exactly as fast as the ground
        // passes, so it doesn't slide. The run's foot goes from 0.35 m ahead at phase 0 to 0.35 m
        // behind at phase 0.31.
        if (phase <= contact) return {0, 0, front - length * phase};
        const float swing = InverseLerp(contact, 1, phase);
        // The swing starts at -front and ends at front, where the contact left off and begins
        // again, so the path closes without a jump. The power of 0.7 brings the highest point
        // forward to about 37% of the swing instead of halfway, so the foot is picked up quickly
        // and comes down more slowly.
        return {0, lift * std::sin(pi * std::pow(swing, 0.7f)), Lerp(-front, front, SmoothStep(0, 1, swing))};
    }
};

// Length is speed times the time of a round, which ties the feet to the speeds that the header
// publishes: 2.28 m for the run, 1.9 m backwards and 1.1 m sideways. A length typed in by hand
// would make the feet slip at rate 1.
constexpr Stride runStride{.length = runStrideSpeed * runSeconds, .contact = 0.31f, .lift = 0.3f};
constexpr Stride backStride{.length = runStrideSpeed * backSeconds, .contact = 0.4f, .lift = 0.12f};
constexpr Stride sideStride{.length = sidestepStrideSpeed * sidestepSeconds, .contact = 0.4f, .lift = 0.07f};

// Hands, from the chest along the model's axes; each is the right one, and its mirror the left.

constexpr Pose::Hand hanging{{0.27f, -0.5f, -0.01f}, {0.1f, -1, 0}, {-1, 0, 0.1f}};
constexpr Pose::Hand onHip{{0.21f, -0.37f, -0.03f}, {-0.3f, -0.6f, 0.7f}, {-1, 0, -0.2f}};
constexpr Pose::Hand outFront{{0.27f, -0.34f, 0.3f}, {0.1f, 0.6f, 0.8f}, {-0.3f, -0.5f, 0.8f}};
constexpr Pose::Hand overhead{{0.13f, 0.58f, -0.1f}, {0, 0.6f, -0.8f}, {-1, 0, 0}};
constexpr Pose::Hand atChest{{0.13f, -0.1f, 0.3f}, {0, 0.5f, 0.9f}, {-1, 0, 0}};
constexpr Pose::Hand clutching{{0.1f, -0.08f, 0.2f}, {-0.8f, 0.2f, 0.5f}, {0, 1, 0}};
constexpr Pose::Hand balancing{{0.42f, -0.3f, 0.12f}, {0.8f, -0.5f, 0.2f}, {0, 0, 1}};

// Overwrites both hands whole, so any change to a single hand has to come after this call, as
// KeeperReady does with its small rise and fall.
void BothHands(Pose& pose, const Pose::Hand& right) {
    pose.rightHand = right;
    pose.leftHand = right.Mirrored();
}

// Also replaces the heel and the turn of both feet, not just their places.
void BothFeet(Pose& pose, const Pose::Foot& right) {
    pose.rightFoot = right;
    pose.leftFoot = right.Mirrored();
}

// Standing

Pose Standing() {
    // The base of most poses here, and the pose that receiving, heading and standing up finish in.
    // The feet are a little uneven, 0.07 m and 0.03 m forward and turned out by 12 and 14, so that
    // the figure doesn't look like its own mirror image.
    return Pose{}.With([](Pose& p) {
        p.hips = {0, 0.885f, 0};
        p.leftFoot = {{-0.17f, 0, 0.07f}, -12};
        p.rightFoot = {{0.17f, 0, 0.03f}, 14};
        BothHands(p, hanging);
        p.rightElbow = {0.4f, -0.3f, -1};
        p.leftElbow = {-0.4f, -0.3f, -1};
    });
}

// Small waves added to Standing. Phase is multiplied only by 1 or 2, so every wave comes back to
// its start as phase goes from 0 to 1 and the loop has no seam; a factor such as 1.5 would make it
// jump.
Pose Idle(float phase) {
    return Standing().With([phase](Pose& p) {
        p.hips.x += 0.012f * Wave(phase);
        p.hips.y += 0.005f * Wave(2 * phase);
        p.hipsTurn = {0, 3 * Wave(phase), -1.5f * Wave(phase)};
        // The chest sways and turns against the hips, which keeps the shoulders steadier than the
        // pelvis.
        p.chest = {3 - 1.2f * Wave(2 * phase - 0.1f), -2 * Wave(phase), 1.5f * Wave(phase)};
        // The head trails the body by 0.15 of a round, about half a second in the 3.2 s clip.
        p.gaze = {2, 10 * Wave(phase - 0.15f), 0};
        p.rightHand.at.z += 0.02f * Wave(phase + 0.2f);
        p.leftHand.at.z -= 0.02f * Wave(phase + 0.2f);
    });
}

/// Hands on the hips, the weight on the left leg.
Pose HandsOnHips(float phase) {
    return Standing().With([phase](Pose& p) {
        // The shift of 0.035 m to the left puts the body over the left foot, which stays where
        // Standing has it, while the right one is set further out with its heel raised by 8.
        p.hips += Vec3{-0.035f, -0.01f + 0.004f * Wave(2 * phase), 0};
        p.hipsTurn = {0, -4, 4};
        p.chest = {-2 + Wave(2 * phase), 4 * Wave(phase), -5};
        p.gaze = {4, -14 + 12 * Wave(phase), 2};
        p.rightFoot = {{0.2f, 0, 0.12f}, 22, 8};
        BothHands(p, onHip);
        p.rightElbow = {1, 0, -0.2f};
        p.leftElbow = {-1, 0, -0.2f};
    });
}

/// Light on the toes, shaking the arms loose.
Pose Bouncing(float phase) {
    return Standing().With([phase](Pose& p) {
        // The absolute value turns one wave into two rises a round, so the 0.9 s clip holds two
        // bounces. The heels below use the same term, and so lift just as the hips do.
        p.hips.y = 0.87f + 0.018f * std::abs(Wave(phase));
        p.hips.x = 0.015f * Wave(phase / 2);
        p.chest = {5, 0, 0};
        p.gaze = {0, 6 * Wave(phase / 2), 0};
        p.leftFoot.heel = p.rightFoot.heel = 14 + 10 * std::abs(Wave(phase));
        p.rightHand = hanging.Moved({0.03f, 0.02f * Wave(2 * phase), 0.04f * Wave(phase)});
        p.leftHand = hanging.Mirrored().Moved({-0.03f, -0.02f * Wave(2 * phase), -0.04f * Wave(phase)});
    });
}

/// Looking round the pitch, the weight shifting from foot to foot.
Pose LookingRound(float phase) {
    return Idle(phase).With([phase](Pose& p) {
        // Assigned, not added, so this takes the place of Idle's sway of 0.012 m; the height, the
        // hands and the pitch of the chest still come from Idle.
        p.hips.x = 0.03f * Wave(phase);
        p.hipsTurn.z = -3 * Wave(phase);
        p.chest.y = 14 * Wave(phase - 0.1f);
        // The head turns up to 40 degrees and the chest only 14, with the head 0.05 of a round
        // behind it.
        p.gaze = {0, 40 * Wave(phase - 0.15f), 0};
    });
}

/// On the toes with the knees bent and the hands out front, ready to go either way.
Pose KeeperReady(float phase) {
    // Phase 0 of this pose is more than the start of a loop: Dive, Block, Catch and Scoop all
    // begin from it, and Kneeling is built on it. A change that shows at phase 0 therefore moves
    // the ends of those clips too, which is what lets them join the goalkeeper's standing loop.
    return Pose{}.With([phase](Pose& p) {
        p.hips = {0, 0.77f + 0.01f * Wave(2 * phase), -0.05f};
        p.hipsTurn = {16, 2 * Wave(phase), 0};
        p.chest = {10, -2 * Wave(phase), 0};
        p.gaze = {-2, 6 * Wave(phase - 0.2f), 0};
        BothFeet(p, {{0.25f, 0, 0.1f}, 14, 16});
        BothHands(p, outFront);
        p.rightHand.at.y += 0.02f * Wave(2 * phase);
        p.leftHand.at.y += 0.02f * Wave(2 * phase);
        p.rightElbow = {1, -0.6f, -0.3f};
        p.leftElbow = {-1, -0.6f, -0.3f};
    });
}

// Running

Pose::Foot RunningRightFoot(const Stride& stride, float phase, Vec3 along) {
    // The first and last keys are both -8, toes up for the landing, so that the curve closes on
    // itself. The key at 0.31 is the end of runStride's contact, so the heel is already at 55 when
    // the foot leaves the ground; if that contact changes, this key should move with it.
    static const std::vector<Keyframe<float>> heel{
        {0, -8}, {0.12f, 0}, {0.31f, 55, Ease::InQuad}, {0.5f, 100, Ease::OutSine}, {0.9f, 10}, {1, -8}};
    const Vec3 step = stride.FootAt(phase);
    // The stride's forward distance is laid out along `along`, which lets one function serve for
    // running and, with the axis reversed, for backing off. The left foot is had by asking half a
    // round later and mirroring the result, hence the Repeat for phases beyond 1.
    return {Vec3{0.11f, step.y, 0} + along * step.z, 6, ValueAt(heel, Repeat(phase, 1))};
}

/// Elbows bent square, the hands swinging against the legs; `swing` is 1 with the right hand forward.
void PumpingArms(Pose& p, float swing, float reach) {
    // Only the hand that is forward rises, by up to 0.05 m; the one behind stays at its base
    // height.
    const float lift = 0.05f * std::max(swing, 0.0f);
    p.rightHand = {
        {0.2f, -0.3f + lift, 0.05f + reach * swing}, Normalized(Vec3{-0.3f, 0.2f + 0.4f * swing, 1}), {-1, 0, 0.2f}};
    // Written as a right hand with the swing negated, then mirrored. With a swing of 1 and a reach
    // of 0.17 the right hand is at 0.22 m forward and the left at -0.12.
    p.leftHand = Pose::Hand{{0.2f, -0.3f + 0.05f * std::max(-swing, 0.0f), 0.05f - reach * swing},
                            Normalized(Vec3{-0.3f, 0.2f - 0.4f * swing, 1}),
                            {-1, 0, 0.2f}}
                     .Mirrored();
    p.rightElbow = {0.5f, -0.3f, -1};
    p.leftElbow = {-0.5f, -0.3f, -1};
}

Pose Running(float phase) {
    const float rightLead = Wave(phase + 0.25f);  // 1 as the right foot lands ahead
    // At its height at phase 0.45, just before the left foot lands at 0.5, so each hand comes
    // forward with the opposite foot.
    const float swing = Wave(phase - 0.2f);
    Pose pose = Standing();
    pose.rightFoot = RunningRightFoot(runStride, phase, axis::forward);
    pose.leftFoot = RunningRightFoot(runStride, phase + 0.5f, axis::forward).Mirrored();
    // The cosine goes round twice in a stride, once for each foot. The hips are lowest, at 0.81 m,
    // in the middle of a contact, at phase 0.155 for the right foot and 0.655 for the left, and
    // highest, at 0.87 m, between the two.
    pose.hips = {0.012f * Wave(phase), 0.84f - 0.03f * std::cos(4 * pi * (phase - runStride.contact / 2)), 0};
    pose.hipsTurn = {9, -10 * rightLead, 2 * Wave(phase)};
    // The chest turns 18 one way while the hips turn 10 the other, both timed by the landing of
    // the right foot.
    pose.chest = {6 + 2 * Wave(2 * phase - 0.1f), 18 * rightLead, -2 * Wave(phase)};
    pose.gaze = {-4, 2 * rightLead, 0};
    PumpingArms(pose, swing, 0.17f);
    return pose;
}

/// Backing off, upright and short of step, the arms out for balance.
Pose Backpedalling(float phase) {
    Pose pose = Standing();
    // With the axis reversed the foot lands behind the body and is carried forward under it while
    // it is down.
    pose.rightFoot = RunningRightFoot(backStride, phase, -axis::forward);
    pose.leftFoot = RunningRightFoot(backStride, phase + 0.5f, -axis::forward).Mirrored();
    // Replaces the heel curve, whose keys are timed for the run's contact of 0.31 and not for the
    // 0.4 used here.
    pose.rightFoot.heel = pose.leftFoot.heel = 18;
    pose.hips = {0.015f * Wave(phase), 0.84f - 0.02f * Wave(2 * phase + 0.2f), 0.03f};
    pose.hipsTurn = {4, 6 * Wave(phase + 0.25f), 0};
    pose.chest = {4, -8 * Wave(phase + 0.25f), 0};
    PumpingArms(pose, Wave(phase - 0.2f), 0.08f);
    // Has to follow PumpingArms, which sets both hands whole; only the sideways distance is
    // widened, from 0.2 to 0.3 m, and the swing is kept.
    pose.rightHand.at.x = 0.3f;
    pose.leftHand.at.x = -0.3f;
    return pose;
}

/// A shuffle to the right: the right foot reaches out and the left closes up to it, never crossing.
Pose SidesteppingRight(float phase) {
    // Here the stride's forward distance is used sideways, around a middle place given by
    // `stance`. The sign of the stance turns the toes outward, so it must not be zero.
    const auto foot = [](float phase, float stance) {
        const Vec3 step = sideStride.FootAt(phase);
        return Pose::Foot{{stance + step.z, step.y, 0.04f}, 10 * stance / std::abs(stance), 10};
    };
    Pose pose = Standing();
    // The stance is wider than half the contact, 0.27 against 0.22 m, and that is what keeps the
    // feet apart: the right one moves between 0.49 and 0.05 m, the left between -0.05 and -0.49. A
    // longer sideStride needs a wider stance.
    pose.rightFoot = foot(phase, 0.27f);
    pose.leftFoot = foot(phase + 0.5f, -0.27f);
    // Lowest, at about 0.8 m, at phases 0 and 0.5, which is when the right and the left foot land.
    pose.hips = {0, 0.82f - 0.025f * Wave(2 * phase + 0.25f), -0.02f};
    pose.hipsTurn = {10, 0, 2 * Wave(phase)};
    pose.chest = {8, 0, -2 * Wave(phase)};
    pose.gaze = {-6, 0, 0};
    BothHands(pose, balancing);
    pose.rightElbow = {1, -0.6f, -0.3f};
    pose.leftElbow = {-1, -0.6f, -0.3f};
    return pose;
}

// Kicking and throwing

AnimationClip Pass() {
    // The clip opens with the leg already drawn back, since only 0.14 s pass before the ball is
    // met. The left foot is set here and inherited by the next two poses, so it stays planted
    // through the kick and only its heel lifts at the end.
    const Pose set = Standing().With([](Pose& p) {
        p.hips = {0, 0.85f, 0};
        p.hipsTurn = {6, 12, 0};
        p.chest = {8, -8, 0};
        p.gaze = {22, 0, 0};
        p.leftFoot = {{-0.15f, 0, 0.14f}, -8};
        p.rightFoot = {{0.13f, 0.24f, -0.44f}, 55, 75};
        p.leftHand = balancing.Mirrored().Moved({0, 0, 0.08f});
        p.rightHand = hanging.Moved({0.06f, 0.05f, -0.12f});
    });
    const Pose struck = set.With([](Pose& p) {
        p.hipsTurn = {10, -14, 0};
        p.chest = {12, 6, 0};
        // At the moment of contact the foot is 0.24 m ahead, 0.08 m up and turned out by 80, so it
        // meets the ball with its inside.
        p.rightFoot = {{0.02f, 0.08f, 0.24f}, 80, 0};
        p.rightHand = hanging.Moved({0.08f, 0.05f, 0.1f});
    });
    const Pose followed = struck.With([](Pose& p) {
        p.hipsTurn = {6, -20, 0};
        p.chest = {8, 10, 0};
        p.gaze = {12, -4, 0};
        p.rightFoot = {{-0.08f, 0.32f, 0.56f}, 70, 10};
        p.leftFoot.heel = 25;
        p.rightHand = hanging.Moved({0.12f, 0.1f, -0.15f});
    });
    return KeyedClip(
        {{0, set}, {passContact, struck, Ease::InQuad}, {passContact + followThrough, followed, Ease::OutCubic}});
}

AnimationClip Shot() {
    const Pose stand = Standing();
    // A step onto the right foot comes first, with the left behind; the negative swing puts the
    // left hand forward to match.
    const Pose stepped = stand.With([](Pose& p) {
        p.hips.y = 0.86f;
        p.rightFoot = {{0.15f, 0, 0.22f}, 12};
        p.leftFoot = {{-0.16f, 0.04f, -0.25f}, -8, 50};
        p.chest = {8, 0, 0};
        p.gaze = {18, 0, 0};
        PumpingArms(p, -0.6f, 0.15f);
    });
    // Starts again from the stand rather than from the step, so nothing of that pose carries over.
    // The left foot is now planted beside the ball's place, and `struck` keeps it there.
    const Pose cocked = stand.With([](Pose& p) {
        p.hips = {0, 0.84f, 0};
        p.hipsTurn = {-4, 24, -8};
        p.chest = {10, -16, 12};
        p.gaze = {25, 0, 0};
        p.leftFoot = {{-0.21f, 0, 0.26f}, -10};
        p.rightFoot = {{0.15f, 0.5f, -0.48f}, 20, 95};
        p.leftHand = Pose::Hand{{0.55f, 0.04f, 0.24f}, {1, 0.1f, 0.3f}, {0, -1, 0}}.Mirrored();
        p.rightHand = {{0.45f, -0.15f, -0.25f}, {0.6f, -0.6f, -0.4f}, {0, 0, -1}};
        p.leftElbow = {-1, 0, 0};
        p.rightElbow = {1, 0, 0.3f};
    });
    const Pose struck = cocked.With([](Pose& p) {
        p.hipsTurn = {12, -18, 0};
        p.chest = {18, -6, 0};
        p.gaze = {30, 0, 0};
        p.rightFoot = {{0.02f, 0.1f, 0.3f}, 10, 65};
        p.leftHand = Pose::Hand{{0.5f, -0.02f, 0.1f}, {1, -0.2f, 0.1f}, {0, -1, 0}}.Mirrored();
        p.rightHand = {{0.35f, -0.3f, 0.2f}, {0.4f, -0.8f, 0.4f}, {-1, 0, 0}};
    });
    const Pose followed = struck.With([](Pose& p) {
        p.hips = {0, 0.9f, 0};
        p.hipsTurn = {-14, -26, 0};
        p.chest = {4, -4, 0};
        p.gaze = {4, 4, 0};
        p.leftFoot = {{-0.2f, 0.03f, 0.24f}, -10, 40};
        p.rightFoot = {{-0.05f, 0.78f, 0.64f}, 0, 40};
        p.leftHand = Pose::Hand{{0.42f, -0.2f, -0.2f}, {0.6f, -0.7f, -0.3f}, {0, 0, -1}}.Mirrored();
        p.rightHand = {{0.35f, 0, 0.3f}, {0.5f, 0.2f, 0.8f}, {0, 1, 0}};
    });
    // The leg comes through from 0.48 m behind to 0.3 m ahead in the 0.17 s between the cocked
    // pose and the contact. shotContact has to stay above 0.56, or the keys fall out of order.
    return KeyedClip({{0, stand},
                      {0.3f, stepped},
                      {0.56f, cocked, Ease::OutSine},
                      {shotContact, struck, Ease::InCubic},
                      {shotContact + followThrough, followed, Ease::OutCubic}});
}

/// With the ball overhead in both hands, the left foot ahead.
Pose ReadyToThrow() {
    // Serves both as the whole of "ThrowReady" and as a key inside ThrowIn, so the two can't drift
    // apart.
    return Standing().With([](Pose& p) {
        p.hips = {0, 0.87f, 0};
        p.chest = {-10, 0, 0};
        p.gaze = {-4, 0, 0};
        p.leftFoot = {{-0.14f, 0, 0.26f}, -6};
        p.rightFoot = {{0.16f, 0, -0.18f}, 12, 25};
        BothHands(p, overhead);
        p.rightElbow = {1, 0.3f, -0.4f};
        p.leftElbow = {-1, 0.3f, -0.4f};
    });
}

AnimationClip ThrowIn() {
    const Pose held = Standing().With([](Pose& p) {
        BothHands(p, atChest);
        p.gaze = {14, 0, 0};
    });
    const Pose raising = held.With([](Pose& p) {
        p.chest = {-4, 0, 0};
        BothHands(p, {{0.14f, 0.25f, 0.2f}, {0, 1, 0.2f}, {-1, 0, 0}});
    });
    const Pose cocked = ReadyToThrow().With([](Pose& p) {
        p.hips.y = 0.84f;
        p.chest = {-24, 0, 0};
        p.gaze = {-12, 0, 0};
        BothHands(p, overhead.Moved({0, -0.06f, -0.16f}));
    });
    const Pose released = ReadyToThrow().With([](Pose& p) {
        p.chest = {14, 0, 0};
        p.gaze = {4, 0, 0};
        BothHands(p, {{0.13f, 0.45f, 0.34f}, {0, 0.5f, 0.9f}, {-1, 0, 0}});
    });
    // Keeps both feet where the release had them and lifts only the right heel, so neither foot
    // leaves the ground during the throw.
    const Pose followed = released.With([](Pose& p) {
        p.chest = {24, 0, 0};
        p.rightFoot.heel = 45;
        BothHands(p, {{0.15f, 0.05f, 0.5f}, {0, -0.2f, 1}, {-1, 0, 0}});
    });
    // The key at throwInStart must remain exactly ReadyToThrow(): a throw entered there from
    // "ThrowReady" then goes on without a jump. What comes before it raises the ball from the
    // chest. The chest then leans back to -24 and comes through to 14 in the last 0.17 s before
    // the release.
    return KeyedClip({{0, held},
                      {0.6f, raising},
                      {throwInStart, ReadyToThrow()},
                      {1.38f, cocked, Ease::OutSine},
                      {throwInContact, released, Ease::InCubic},
                      {throwInContact + followThrough, followed, Ease::OutCubic}});
}

/// Over the arm, from the right hand, which carries the ball throughout.
AnimationClip KeeperThrow() {
    const Pose held = Standing().With([](Pose& p) {
        p.rightHand = {{0.06f, -0.14f, 0.3f}, {-0.3f, 0, 1}, {0, 1, 0}};
        p.leftHand = {{-0.06f, -0.02f, 0.32f}, {0.3f, 0, 1}, {0, -1, 0}};
        p.gaze = {10, 0, 0};
    });
    const Pose drawn = held.With([](Pose& p) {
        p.hips.y = 0.86f;
        p.hipsTurn = {0, 20, 0};
        p.chest = {-6, 18, -10};
        p.gaze = {-4, -20, 0};
        p.leftFoot = {{-0.15f, 0, 0.36f}, -4};
        p.rightFoot = {{0.18f, 0, -0.2f}, 30, 20};
        p.rightHand = {{0.36f, 0.3f, -0.36f}, {0, 0.3f, 1}, {0, 1, 0}};
        p.leftHand = Pose::Hand{{0.1f, 0.25f, 0.52f}, {0.1f, 0.3f, 1}, {-1, 0, 0}}.Mirrored();
        p.rightElbow = {1, -0.4f, -0.3f};
        p.leftElbow = {-1, -0.6f, 0};
    });
    const Pose cocked = drawn.With([](Pose& p) {
        p.chest = {-10, 26, -14};
        p.rightHand = {{0.4f, 0.36f, -0.44f}, {0, 0.4f, 1}, {0, 1, 0}};
    });
    // Taken from `drawn`, not from `cocked`, which changes just the chest and the right hand, and
    // both are set anew here. The feet keep their places from `drawn`, so the step forward holds
    // while the arm comes over.
    const Pose released = drawn.With([](Pose& p) {
        p.hipsTurn = {8, -16, 0};
        p.chest = {18, -20, 6};
        p.gaze = {6, 8, 0};
        p.rightFoot.heel = 50;
        p.rightHand = {{0.16f, 0.44f, 0.4f}, {0, 0.8f, 0.6f}, {0, 0.6f, -0.8f}};
        p.leftHand = Pose::Hand{{0.3f, -0.4f, 0}, {0.2f, -1, 0}, {-1, 0, 0}}.Mirrored();
        p.rightElbow = {1, 0, -0.4f};
    });
    const Pose followed = released.With([](Pose& p) {
        p.chest = {30, -26, 4};
        p.rightHand = {{-0.08f, -0.14f, 0.46f}, {-0.5f, -0.6f, 0.6f}, {0, 0, -1}};
    });
    // The same pose at 0 and 0.35 s keeps the ball still in both hands before the arm is drawn
    // back. The hand then goes from 0.44 m behind the chest to 0.4 m ahead of it between 1.3 s and
    // the release at 1.57.
    return KeyedClip({{0, held},
                      {0.35f, held},
                      {0.95f, drawn},
                      {1.3f, cocked, Ease::OutSine},
                      {keeperThrowContact, released, Ease::InCubic},
                      {keeperThrowContact + followThrough, followed, Ease::OutCubic}});
}

// Meeting the ball

/// Ends as it began, once the ball is under control; `reached` is the pose that meets it.
AnimationClip Receiving(const Pose& reached) {
    const Pose stand = Standing();
    // A halfway point on the way back, 35% of the way from the stand to the reach. With Trapping,
    // whose hips are at 0.85 m against 0.885, it has them at about 0.873, so the leg comes down in
    // two stages instead of one even sweep.
    const Pose eased = LerpUnclamped(stand, reached, 0.35f);
    return KeyedClip(
        {{0, stand}, {0.14f, reached, Ease::OutCubic}, {0.34f, eased, Ease::InOutSine}, {receiveSeconds, stand}});
}

// Given to Receiving as the pose at which the sole meets a ball on the ground: the foot is 0.13 m
// up and 0.28 m ahead, with the toes raised by the negative heel.
Pose Trapping() {
    return Standing().With([](Pose& p) {
        p.hips.y = 0.85f;
        p.chest = {14, 0, 0};
        p.gaze = {30, 0, 0};
        p.rightFoot = {{0.08f, 0.13f, 0.28f}, 50, -12};
        BothHands(p, balancing.Moved({-0.1f, -0.05f, -0.05f}));
    });
}

Pose Kneeing() {
    return Standing().With([](Pose& p) {
        p.hips.y = 0.88f;
        p.chest = {-4, 0, 0};
        p.gaze = {20, 0, 0};
        p.leftFoot.heel = 20;
        p.rightFoot = {{0.1f, 0.36f, 0.12f}, 10, 45};
        BothHands(p, balancing.Moved({0.05f, 0.08f, 0}));
    });
}

AnimationClip Heading() {
    const Pose stand = Standing();
    // The hips sink to 0.8 m and the chest leans back first, so that `nodded` has somewhere to
    // spring from.
    const Pose gathered = stand.With([](Pose& p) {
        p.hips.y = 0.8f;
        p.chest = {-16, 0, 0};
        p.gaze = {-26, 0, 0};
        BothHands(p, {{0.33f, 0.12f, 0.16f}, {0.6f, 0.6f, 0.5f}, {0, -1, 0}});
    });
    const Pose nodded = gathered.With([](Pose& p) {
        p.hips.y = 0.98f;
        // Both feet are 0.1 m off the ground, so the small jump is part of the pose itself.
        BothFeet(p, {{0.15f, 0.1f, 0.02f}, 10, 35});
        p.chest = {16, 0, 0};
        p.gaze = {20, 0, 0};
        BothHands(p, {{0.34f, -0.18f, -0.12f}, {0.3f, -0.8f, -0.5f}, {0, 0, -1}});
    });
    // The jump comes down into a slightly lowered stand at 0.42 s before the last key straightens
    // it, which softens the landing.
    return KeyedClip({{0, stand},
                      {0.1f, gathered, Ease::OutSine},
                      {0.24f, nodded, Ease::InOutQuad},
                      {0.42f, stand.Moved({0, -0.03f, 0}), Ease::InQuad},
                      {receiveSeconds, stand}});
}

// Challenges

/// Sat on the ground where the slide ended, leaning back on the left hand, the legs out ahead.
Pose SlideDone() {
    // Shared by the end of Tackle and the start of StandUp, so the second clip can follow the
    // first without a jump; change it for both or for neither.
    return Pose{}.With([](Pose& p) {
        p.hips = {0, 0.14f, 0};
        p.hipsTurn = {-64, 8, 16};
        p.chest = {22, 0, 0};
        p.gaze = {0, 10, 0};
        p.leftFoot = {{-0.12f, 0.06f, 0.5f}, -70, -10};
        p.rightFoot = {{0.18f, 0.08f, 0.72f}, 20, -25};
        p.leftHand = {{-0.32f, -0.2f, -0.06f}, Normalized(Vec3{0, -0.4f, -1}), {0, -1, 0}};
        p.rightHand = {{0.2f, -0.05f, 0.3f}, Normalized(Vec3{0.2f, -0.5f, 1}), {-1, 0, 0}};
        p.leftElbow = {-1, 0, -0.5f};
        p.rightElbow = {1, -0.5f, 0};
    });
}

AnimationClip Tackle() {
    // Starts from a stride of the run just after the right foot has landed, as a tackle is made
    // out of a run. Only the height and the forward lean are changed, so the arms and legs stay
    // those of the run.
    const Pose lunge = Running(0.05f).With([](Pose& p) {
        p.hips.y = 0.8f;
        p.hipsTurn.x = 16;
        p.chest.x = 14;
    });
    const Pose launched = Pose{}.With([](Pose& p) {
        p.hips = {0, 0.5f, 0};
        p.hipsTurn = {-24, 10, 12};
        p.chest = {14, 0, 0};
        p.gaze = {10, 0, 0};
        p.leftFoot = {{-0.15f, 0, 0.12f}, -60, 30};
        p.rightFoot = {{0.12f, 0.16f, 0.7f}, 50, 0};
        p.leftHand = {{-0.45f, -0.42f, -0.16f}, {0, -1, -0.2f}, {1, 0, 0}};
        p.rightHand = balancing.Moved({0, 0.1f, 0});
    });
    const Pose sliding = SlideDone().With([](Pose& p) {
        p.hips.y = 0.17f;
        p.rightFoot = {{0.14f, 0.12f, 0.78f}, 60, 0};
        p.leftFoot = {{-0.14f, 0.04f, 0.28f}, -80, 0};
        p.rightHand = balancing.Moved({0, 0.1f, 0});
    });
    // The hips drop from 0.8 to 0.5 and then to 0.17 m in the first 0.4 s. The rest of the clip is
    // the slide settling into its last pose.
    return KeyedClip({{0, lunge},
                      {0.18f, launched, Ease::OutSine},
                      {0.4f, sliding, Ease::InQuad},
                      {0.8f, SlideDone().Moved({0, 0.02f, 0}), Ease::OutSine},
                      {tackleSeconds, SlideDone()}});
}

AnimationClip StandUp() {
    // The way up goes over the right knee, with the left foot planted and the right hand reaching
    // down; going straight from sitting to standing would drag the legs through the ground.
    const Pose kneeling = Pose{}.With([](Pose& p) {
        p.hips = {0, 0.48f, -0.08f};
        p.hipsTurn = {30, 0, 0};
        p.chest = {18, 0, 0};
        p.gaze = {-20, 0, 0};
        p.leftFoot = {{-0.15f, 0, 0.2f}, -10};
        p.rightFoot = {{0.17f, 0, -0.34f}, 10, 70};
        p.rightHand = {{0.32f, -0.55f, 0.28f}, {0, -1, 0.3f}, {-1, 0, 0}};
        p.leftHand = {{-0.12f, -0.22f, 0.24f}, {0.4f, -0.8f, 0.3f}, {1, 0, 0}};
    });
    return KeyedClip(
        {{0, SlideDone()}, {0.24f, kneeling, Ease::OutSine}, {standUpSeconds, Standing(), Ease::InOutSine}});
}

/// Full length in the air to the right, both hands reaching past the head.
Pose DiveStretched() {
    // The lean is shared out: the hips tip by 62 and the chest by another 18, while the head tips
    // with them so that it stays in line with the body. The two elbow directions set here carry
    // over into the landed and clutching poses.
    return Pose{}.With([](Pose& p) {
        p.hips = {0, 0.62f, 0};
        p.hipsTurn = {-4, 4, -62};
        p.chest = {0, 0, -18};
        p.gaze = {0, 0, -74};
        p.leftFoot = {{-0.72f, 0.12f, 0.02f}, -20, 50};
        p.rightFoot = {{-0.6f, 0.4f, 0.12f}, 0, 30};
        p.rightHand = {{0.64f, 0.1f, 0.08f}, {1, 0.15f, 0}, {0, 0, 1}};
        p.leftHand = {{0.62f, 0.26f, -0.02f}, {1, 0.25f, 0}, {0, 0, 1}};
        p.rightElbow = {0, 1, 0};
        p.leftElbow = {0, -1, 0};
    });
}

Pose DiveLanded() {
    return DiveStretched().With([](Pose& p) {
        // The body is almost flat, tipped by 84, and the hips stay 0.17 m up to leave room for its
        // own thickness.
        p.hips = {0, 0.17f, 0};
        p.hipsTurn = {-6, 6, -84};
        p.chest = {0, 0, -4};
        p.gaze = {0, 0, -80};
        p.leftFoot = {{-0.8f, 0.1f, 0.06f}, -10, 10};
        p.rightFoot = {{-0.74f, 0.03f, 0.2f}, 10, 10};
        p.rightHand = {{0.4f, -0.06f, 0.08f}, {1, 0, 0}, {0, 0, 1}};
        p.leftHand = {{0.34f, 0.1f, 0.02f}, {1, 0, 0}, {0, 0, 1}};
    });
}

/// The ball gathered in, curled on the side.
Pose DiveClutching() {
    return DiveLanded().With([](Pose& p) {
        p.hipsTurn = {10, 6, -82};
        p.chest = {18, 0, 0};
        p.gaze = {20, 0, -70};
        p.rightFoot = {{-0.55f, 0.04f, 0.35f}, 40, 10};
        p.rightHand = {{0.16f, -0.05f, 0.22f}, {-0.2f, 0, 1}, {-1, 0, 0}};
        p.leftHand = {{0.18f, 0.12f, 0.2f}, {-0.2f, 0, 1}, {0, -1, 0}};
    });
}

Pose Kneeling() {
    return KeeperReady(0).With([](Pose& p) {
        p.hips = {0, 0.5f, -0.08f};
        p.hipsTurn = {24, 0, 0};
        // No heel is given, so the foot gets the default and not the 16 that KeeperReady raises it
        // by: this foot is flat, while the other rests on its toes behind.
        p.leftFoot = {{-0.18f, 0, 0.2f}, -10};
        p.rightFoot = {{0.17f, 0, -0.36f}, 10, 70};
        BothHands(p, clutching);
    });
}

AnimationClip Dive(bool left) {
    // Everything is written for a dive to the right, and this turns it into one to the left.
    const auto side = [left](const Pose& pose) { return left ? pose.Mirrored() : pose; };
    const Pose ready = KeeperReady(0);
    const Pose loaded = ready.With([](Pose& p) {
        p.hips.y = 0.68f;
        p.hipsTurn.z = -10;
        p.leftFoot = {{-0.3f, 0, 0.08f}, -10, 0};
        BothHands(p, outFront.Moved({0.05f, 0.05f, 0}));
    });
    // The last two keys don't go through `side`, so both dives get up over the same knee and end
    // in the same ready pose, whichever way they went. The clutching pose at both 1.3 and 2.1 s
    // keeps him on the ground for 0.8 s.
    return KeyedClip({{0, side(ready)},
                      {0.1f, side(loaded), Ease::OutSine},
                      {0.36f, side(DiveStretched()), Ease::OutQuad},
                      {0.62f, side(DiveStretched().Moved({0, -0.12f, 0})), Ease::Linear},
                      {0.9f, side(DiveLanded()), Ease::InQuad},
                      {1.3f, side(DiveClutching()), Ease::OutSine},
                      {2.1f, side(DiveClutching())},
                      {2.6f, Kneeling(), Ease::InOutSine},
                      {diveSeconds, ready, Ease::InOutSine}});
}

AnimationClip Block() {
    const Pose ready = KeeperReady(0);
    // Built from an empty pose, not from `ready`, so everything it needs is set here. The feet are
    // 0.92 m apart and the hands low and wide, to cover as much of the goal as he can.
    const Pose spread = Pose{}.With([](Pose& p) {
        p.hips = {0, 0.6f, -0.04f};
        p.hipsTurn = {12, 0, 0};
        p.chest = {12, 0, 0};
        p.gaze = {-10, 0, 0};
        BothFeet(p, {{0.46f, 0, 0.06f}, 25, 0});
        BothHands(p, {{0.56f, -0.3f, 0.16f}, Normalized(Vec3{1, -0.5f, 0.2f}), {0, 0, 1}});
        p.rightElbow = {0, -1, 0};
        p.leftElbow = {0, -1, 0};
    });
    // The spread is held for about a second, from 0.28 to 1.3 s. The hands close at the chest at
    // 1.9 s and open again by the end, unlike in Catch and Scoop.
    return KeyedClip({{0, ready},
                      {0.28f, spread, Ease::OutCubic},
                      {1.3f, spread.Moved({0, -0.02f, 0})},
                      {1.9f, ready.With([](Pose& p) { BothHands(p, clutching); })},
                      {blockSeconds, ready}});
}

AnimationClip Catch() {
    const Pose ready = KeeperReady(0);
    const Pose reaching = ready.With([](Pose& p) {
        p.hips.y = 0.8f;
        p.hipsTurn.x = 8;
        p.chest = {6, 0, 0};
        p.gaze = {4, 0, 0};
        BothHands(p, {{0.11f, -0.04f, 0.44f}, {0.2f, 0.7f, 0.7f}, {-0.2f, -0.3f, 0.9f}});
    });
    // Derived from `ready` again, so the lean of the hips goes back to 16 while the chest folds
    // over the ball.
    const Pose gathered = ready.With([](Pose& p) {
        p.hips.y = 0.74f;
        p.chest = {24, 0, 0};
        p.gaze = {20, 0, 0};
        BothHands(p, clutching);
    });
    // Ends in the ready stance but with the hands still clutching, because the ball is his now;
    // ending in plain `ready` would open the arms around it.
    return KeyedClip({{0, ready},
                      {0.24f, reaching, Ease::OutCubic},
                      {0.55f, gathered, Ease::InOutSine},
                      {1.5f, gathered.Moved({0, 0.04f, 0})},
                      {catchSeconds, ready.With([](Pose& p) { BothHands(p, clutching); })}});
}

AnimationClip Scoop() {
    const Pose ready = KeeperReady(0);
    const Pose stooped = ready.With([](Pose& p) {
        p.hips = {0, 0.64f, -0.12f};
        p.hipsTurn = {34, 0, 0};
        p.chest = {34, 0, 0};
        p.gaze = {30, 0, 0};
        // The feet close from 0.25 to 0.12 m either side of the middle, behind the low hands,
        // which leaves little gap for the ball to slip through.
        BothFeet(p, {{0.12f, 0, 0.1f}, 10, 0});
        BothHands(p, {{0.1f, -0.48f, 0.26f}, {0, -0.6f, 0.8f}, {0, 0.8f, 0.6f}});
    });
    // From Standing, so he comes up to full height with the ball and holds that until 2 s, before
    // he sinks back into the ready stance for the last half second.
    const Pose gathered = Standing().With([](Pose& p) {
        p.chest = {16, 0, 0};
        p.gaze = {16, 0, 0};
        BothHands(p, clutching);
    });
    return KeyedClip({{0, ready},
                      {0.32f, stooped, Ease::OutCubic},
                      {0.85f, gathered, Ease::InOutSine},
                      {2.0f, gathered},
                      {scoopSeconds, ready.With([](Pose& p) { BothHands(p, clutching); })}});
}

/// A pose held for as long as the rules ask.
AnimationClip Held(const Pose& pose) {
    // Two equal keys give the clip a length of one second without any movement, so it looks the
    // same however long it is played or wherever it is entered.
    return KeyedClip({{0, pose}, {1, pose}});
}

// Every clip is built once, when the object is made. The graphs keep the addresses of these
// members, so the object must neither move nor go away while a graph is in use.
struct Clips {
    AnimationClip idle = CycleClip(3.2f, Idle);
    AnimationClip handsOnHips = CycleClip(4, HandsOnHips);
    AnimationClip bouncing = CycleClip(0.9f, Bouncing);
    AnimationClip lookingRound = CycleClip(4.6f, LookingRound);
    AnimationClip keeperReady = CycleClip(1.6f, KeeperReady);
    AnimationClip throwReady = Held(ReadyToThrow());
    AnimationClip run = CycleClip(runSeconds, Running);
    AnimationClip back = CycleClip(backSeconds, Backpedalling);
    AnimationClip right = CycleClip(sidestepSeconds, SidesteppingRight);
    // The mirror image of the step to the right, so a change to that one keeps the two sides
    // alike.
    AnimationClip left = CycleClip(sidestepSeconds, [](float phase) { return SidesteppingRight(phase).Mirrored(); });
    AnimationClip pass = Pass();
    AnimationClip shot = Shot();
    AnimationClip keeperThrow = KeeperThrow();
    AnimationClip throwIn = ThrowIn();
    AnimationClip receive = Receiving(Trapping());
    AnimationClip knee = Receiving(Kneeing());
    AnimationClip header = Heading();
    AnimationClip tackle = Tackle();
    AnimationClip standUp = StandUp();
    AnimationClip dive = Dive(false);
    AnimationClip diveLeft = Dive(true);
    AnimationClip block = Block();
    AnimationClip catching = Catch();
    AnimationClip scoop = Scoop();
};

const Clips& AllClips() {
    // Made at the first call, by which time the constants and tables it relies on are ready, and
    // kept until the program ends. That makes the pointers in both graphs last, and lets the two
    // share one set of clips.
    static const Clips clips;
    return clips;
}

AnimationGraph MakeGraph(bool goalkeeper) {
    const Clips& c = AllClips();
    // The names are the ones listed in `states` in the header, and nothing here checks that they
    // agree, so add or rename in both places. A state's name needn't match its clip: "Kick" plays
    // the pass, and the goalkeeper's "Idle" is his ready stance.
    std::vector<AnimationState> states{
        {.name = "Idle", .clip = goalkeeper ? &c.keeperReady : &c.idle},
        {.name = "ThrowReady", .clip = &c.throwReady},
        {.name = "Run", .clip = &c.run},
        {.name = "Back", .clip = &c.back},
        {.name = "Left", .clip = &c.left},
        {.name = "Right", .clip = &c.right},
        {.name = "Kick", .clip = &c.pass},
        {.name = "Shot", .clip = &c.shot},
        {.name = "KeeperThrow", .clip = &c.keeperThrow},
        {.name = "Throw", .clip = &c.throwIn},
        {.name = "Receive", .clip = &c.receive},
        {.name = "Knee", .clip = &c.knee},
        {.name = "Header", .clip = &c.header},
        {.name = "Tackle", .clip = &c.tackle},
        {.name = "StandUp", .clip = &c.standUp},
        {.name = "Dive", .clip = &c.dive},
        {.name = "DiveLeft", .clip = &c.diveLeft},
        {.name = "Block", .clip = &c.block},
        {.name = "Catch", .clip = &c.catching},
        {.name = "Scoop", .clip = &c.scoop},
    };
    // The goalkeeper's graph has no states with these three names, so only code that deals with an
    // outfield player may ask for them.
    if (!goalkeeper) {
        states.push_back({.name = "Idle2", .clip = &c.handsOnHips});
        states.push_back({.name = "Idle3", .clip = &c.bouncing});
        states.push_back({.name = "Idle4", .clip = &c.lookingRound});
    }
    AnimationGraph graph{states};
    graph.SetHumanoid(HumanoidRoles());
    return graph;
}

}  // namespace

namespace footballer_clips {

const AnimationGraph& Outfield() {
    // Built on the first call and shared by all callers from then on, which is why it is handed
    // out as const.
    static const AnimationGraph graph = MakeGraph(false);
    return graph;
}

const AnimationGraph& Goalkeeper() {
    static const AnimationGraph graph = MakeGraph(true);
    return graph;
}

}  // namespace footballer_clips
