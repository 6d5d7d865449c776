#include "content/kits/forms.h"
#include "content/kits/models.h"
#include "content/kits/puppet.h"
#include "content/models/ground.h"
#include "content/models/paints.h"
#include "content/people/humanoid.h"
#include "content/people/person.h"
#include "content/people/pose.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "engine/math/smooth_damp.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace {

using enum HumanBone;

constexpr float walkSeconds = 1.0f;
constexpr Gait walkGait{.stride = 1.0f, .contact = 0.6f, .lift = 0.12f};
constexpr float walkSpeed = walkGait.stride / walkSeconds;  // metres a second over the ground, at life size
constexpr float waveSeconds = 1.2f;
constexpr float waveFade = 0.6f;        // seconds
constexpr float dropSmoothing = 0.08f;  // seconds for the hips to settle to the lower foot
constexpr float climbSmoothing = 0.1f;  // seconds for the walker to settle to the height of the course

// The course: level, a ramp up, a landing, and steps down, along x, sized for people as they are drawn.
constexpr float rampStart = -5.5f;
constexpr float rampEnd = -1.5f;
constexpr float landing = 1.05f;  // metres high
constexpr float stepsStart = 0.5f;
constexpr int stepCount = 4;
constexpr float stepDepth = 0.55f;
constexpr float courseWidth = 3;
constexpr float turnAt = 6.5f;                  // the walker turns back this far from the middle
constexpr Vec3 followerOffset{0, 1.4f, -7.5f};  // of the camera that follows the walker, from its feet
constexpr float lookHeight = 1.1f;              // above the feet, where that camera looks

constexpr Color lampColor = Rgb(0xffd040);
constexpr float headingBarLength = 1.2f;  // metres, for a heading of 1
constexpr float padHalf = 0.5f;           // metres across half the square on which the swept heading is shown

// The crowds, for measuring what many skinned bodies with an IK pass cost.
constexpr int smallCrowd = 40;
constexpr int largeCrowd = 60;
constexpr int crowdColumns = 10;
constexpr Vec3 crowdSpacing{1.7f, 0, 2.2f};  // metres between walkers, across and along
constexpr float crowdTurnRate = 0.35f;       // radians a second at which each walker's heading goes round
constexpr int crowdWaveEvery = 3;            // every third walker waves on its upper layer

constexpr const char* walk = "Walk";
constexpr const char* stand = "Stand";
constexpr const char* wave = "Wave";
constexpr const char* moveX = "MoveX";
constexpr const char* moveZ = "MoveZ";

float CourseHeight(float x) {
    if (x < rampStart) return 0;
    if (x < rampEnd) return landing * InverseLerp(rampStart, rampEnd, x);
    if (x < stepsStart) return landing;
    const int step = FloorToInt((x - stepsStart) / stepDepth);
    return step >= stepCount ? 0 : landing * static_cast<float>(stepCount - 1 - step) / stepCount;
}

Form CourseForm() {
    std::vector<Vec2> outline{{rampStart - 0.01f, -0.01f}, {rampEnd, landing}, {stepsStart, landing}};
    for (int step = 0; step < stepCount; ++step) {
        const float front = stepsStart + static_cast<float>(step) * stepDepth;
        const float below = CourseHeight(front + stepDepth / 2);
        outline.insert(outline.end(), {{front, below}, {front + stepDepth, below}});
    }
    outline.back().y = -0.01f;
    return forms::Extrusion(outline, courseWidth).Painted(paints::darkStone, paints::stone);
}

// Clips

Pose Standing(float phase) {
    return Pose{}.With([phase](Pose& p) {
        p.leftFoot = {{-0.12f, 0, 0.06f}, -6};
        p.rightFoot = {{0.12f, 0, 0.06f}, 6};
        p.hips.y = 0.885f + 0.006f * Wave(phase);
        p.chest.x = -1.5f * Wave(phase - 0.1f);
    });
}

/// The right foot lands, ahead, at phase 0.
Pose::Foot WalkingRightFoot(Vec3 stance, Vec3 heading, float phase) {
    static const std::vector<Keyframe<float>> heel{
        {0, -12}, {0.12f, 0}, {0.5f, 4}, {walkGait.contact, 32, Ease::InQuad}, {0.8f, 10}, {1, -12}};
    const Vec3 step = walkGait.FootAt(phase);
    return {stance + heading * step.z + axis::up * step.y, 6, ValueAt(heel, Repeat(phase, 1))};
}

/// A step in any direction, with the body facing +z. `heading` is the way the body goes, on the ground plane; its
/// length scales the stride, so that a zero heading stands still.
Pose Walking(Vec3 heading, float phase) {
    const float pace = Length(heading);
    const float forward = heading.z;
    const Vec3 step = heading * Vec3{0.6f, 0, 1};  // a sidestep is shorter
    const Vec3 stance{0.11f + 0.07f * std::abs(heading.x), 0, 0.04f};
    const float rightLead = Wave(phase + 0.25f);  // 1 while the right foot is ahead
    Pose pose = Standing(phase);
    pose.rightFoot = WalkingRightFoot(stance, step, phase);
    pose.leftFoot = WalkingRightFoot(stance, step * Vec3{-1, 1, 1}, phase + 0.5f).Mirrored();
    pose.hips.y = 0.875f - 0.02f * pace * Wave(2 * phase + 0.25f);
    pose.hips.x = 0.015f * Wave(phase);
    pose.hipsTurn = {3 * forward, -7 * forward * rightLead, 2 * Wave(phase)};
    pose.chest = {2 * forward, 11 * forward * rightLead, -2 * Wave(phase)};
    pose.gaze = {2, 0, 0};
    // Each arm swings against its leg.
    pose.rightHand.at += Vec3{0, 0.02f, -0.13f * forward * rightLead};
    pose.leftHand.at += Vec3{0, 0.02f, 0.13f * forward * rightLead};
    return pose;
}

AnimationClip WalkClip(Vec3 heading) {
    return CycleClip(walkSeconds, [heading](float phase) { return Walking(heading, phase); });
}

/// The right hand high, swaying from side to side.
Pose Waving(float phase) {
    return Standing(0).With([phase](Pose& p) {
        p.chest = {0, -6, 3};
        p.rightHand = {.at = {0.3f, 0.52f, 0.2f + 0.14f * Wave(phase)},
                       .fingers = Normalized(Vec3{0, 1, 0.6f * Wave(phase)}),
                       .palm = -axis::right};
        p.rightElbow = {1, -0.2f, 0.3f};
        p.leftHand.at = {-0.28f, -0.45f, 0.1f};
    });
}

const AnimationGraph& Graph() {
    static const AnimationClip standing = CycleClip(3, Standing);
    static const AnimationClip walking = WalkClip(axis::forward);
    static const AnimationClip waving = CycleClip(waveSeconds, Waving);
    static const std::vector<std::pair<Vec2, AnimationClip>> directions = [] {
        std::vector<std::pair<Vec2, AnimationClip>> made;
        for (int x = -1; x <= 1; ++x) {
            for (int z = -1; z <= 1; ++z) {
                const Vec2 at{static_cast<float>(x), static_cast<float>(z)};
                made.emplace_back(at, WalkClip(Normalized(Vec3{at.x, 0, at.y})));
            }
        }
        return made;
    }();
    static const AnimationGraph graph = [] {
        std::vector<BlendPoint> plane;
        for (const auto& [at, clip] : directions) plane.push_back({.at = at.x, .clip = &clip, .atY = at.y});
        AnimationGraph made{{
            {.name = stand, .clip = &standing},
            {.name = walk, .clip = &walking},
            {.name = "Move", .blend = plane, .blendParameter = moveX, .blendParameterY = moveZ},
        }};
        made.AddLayer({.name = "Upper Actions", .states = {{.name = wave, .clip = &waving}}, .mask = {"Spine"}});
        made.SetHumanoid(HumanoidRoles());
        return made;
    }();
    return graph;
}

Person AddFigure(Node& stand) {
    Person person = AddPerson(stand, outfits::Hero(), weapons::Carbine(), Graph());
    person.gun->SetActive(false);
    person.renderer->farDistance = infinity;
    return person;
}

// Walking the course

/// Walks back and forth over the course with its feet on it, waves now and then, and watches the lamp.
class CourseWalker final : public Component, public IIKGoals {
public:
    Person person;
    Handle<Node> lamp;

    void SetIKGoals(Animator& animator, int layer) override {
        animator.SetLookAt(lamp->Position(), 0.9f, 0.35f, 1);
        if (layer != AnimationGraph::baseLayer) return;

        float lowest = 0;
        for (const BodySide side : {BodySide::Left, BodySide::Right}) {
            const Node& foot = *animator.Bone(side == BodySide::Left ? LeftFoot : RightFoot);
            const Node& toes = *animator.Bone(side == BodySide::Left ? LeftToes : RightToes);
            const float ground = std::max(CourseHeight(foot.Position().x), CourseHeight(toes.Position().x));
            const float rise = ground - GetNode().Position().y;
            lowest = std::min(lowest, rise);
            animator.SetFootGoal(side, foot.Position() + axis::up * rise, 1);
        }
        bodyDrop = SmoothDamp(Vec<1>{bodyDrop}, Vec<1>{lowest}, dropSpeed, dropSmoothing, dt).x;
        animator.SetBodyOffset(axis::up * bodyDrop);
    }

protected:
    void OnWake() override { StartRoutine(Walk()); }

    void OnFrame() override {
        dt = Time().Delta();
        const Vec3 at = GetNode().Position();
        const float height = SmoothDamp(Vec<1>{at.y}, Vec<1>{CourseHeight(at.x)}, climbSpeed, climbSmoothing, dt).x;
        GetNode().SetPosition({at.x, height, at.z});
        waveWeight = MoveTowards(waveWeight, waving, dt / waveFade);
        person.animator->SetLayerWeight(1, SmoothStep(0, 1, waveWeight));
    }

private:
    Routine Walk() {
        person.animator->Play(1, wave);
        for (float heading = 1;; heading = -heading) {
            person.animator->CrossFade(walk, 0.3f);
            while (GetNode().Position().x * heading < turnAt) {
                GetNode().SetPosition(GetNode().Position() + axis::right * heading * walkSpeed * Time().Delta());
                co_await NextFrame();
            }
            waving = 1 - waving;
            person.animator->CrossFade(stand, 0.3f);
            const float yaw = GetNode().Yaw();
            for (float turned = 0; turned < 1; turned += Time().Delta()) {
                GetNode().SetRotation(Euler(0, yaw + 180 * SmoothStep(0, 1, turned), 0));
                co_await NextFrame();
            }
            GetNode().SetRotation(Euler(0, yaw + 180, 0));
        }
    }

    float dt = 0;
    float waving = 1;  // whether to wave on this leg of the walk
    float waveWeight = 0;
    Vec<1> climbSpeed{};
    Vec<1> dropSpeed{};
    float bodyDrop = 0;
};

/// Wanders round the walker's head, ahead of it and toward the camera.
class Lamp final : public Component {
public:
    Handle<Node> walker;

protected:
    void OnFrame() override {
        const auto t = static_cast<float>(Time().Now());
        const Vec3 ahead = walker->Forward() * (1.3f + 0.5f * std::sin(t * 0.9f));
        const Vec3 aside{0, 0, -1.8f * std::sin(t * 0.6f)};
        GetNode().SetPosition(walker->Position() + ahead + aside + Vec3{0, 2 + 0.8f * std::sin(t * 1.3f), 0});
    }
};

/// Keeps the camera level with the walker, at its side.
class Follower final : public Component {
public:
    Handle<Node> walker;

protected:
    void OnLateFrame() override {
        Node& camera = Camera::Main()->GetNode();
        const Vec3 goal = walker->Position() + followerOffset;
        const Vec3 eye = SmoothDamp(camera.Position(), goal, speed, 0.3f, Time().Delta());
        camera.SetPose(eye, LookRotation(-followerOffset + axis::up * lookHeight));
    }

private:
    Vec3 speed;
};

void BuildCourse(Node& page) {
    AddMesh(page.AddChild("Course"), ToMesh(CourseForm()));
    Node& walker = page.AddChild("Walker", {-turnAt + 0.5f, 0, 0}, Euler(0, 90, 0));
    Node& lamp = page.AddChild("Lamp");
    AddMesh(lamp, ToMesh(forms::Sphere(0.12f).Painted(lampColor)));
    lamp.Add<Lamp>().walker = walker;

    auto& walking = walker.Add<CourseWalker>();
    walking.person = AddFigure(walker);
    walking.lamp = lamp;
    walking.person.animator->ikGoals = walking;
}

void BuildFollowedCourse(Node& page) {
    BuildCourse(page);
    page.Add<Follower>().walker = page.GetChild("Walker");
}

// The blend on two parameters

void SetHeading(Animator& animator, Vec2 heading) {
    animator.SetFloat(moveX, heading.x);
    animator.SetFloat(moveZ, heading.y);
}

/// A bar on the ground from a figure's feet along its heading, as long as the heading.
void AddHeadingBar(Node& stand, Vec2 heading) {
    const float length = Length(heading) * headingBarLength;
    if (length <= 0) return;
    const Vec3 way = Vec3{heading.x, 0, heading.y} * headingBarLength;
    AddMesh(stand, ToMesh(forms::Beam(way * 0.15f, way, 0.08f).Painted(lampColor).At({0, 0.04f, 0})));
}

/// Figures for headings from -1 to 1 on each parameter, all at one moment of the stride, each with a bar along its
/// heading.
void BuildBlendGrid(Node& page) {
    constexpr int side = 5;
    constexpr Vec3 spacing{2.1f, 0, 3};  // metres between figures for a change of heading of 0.5
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const Vec2 heading = Vec2{column, row} / ((side - 1) / 2.0f) - 1.0f;
            Node& stand = page.AddChild("Stand", Vec3{heading.x, 0, heading.y} * spacing * 2.0f);
            AddHeadingBar(stand, heading);
            Animator& animator = *AddFigure(stand).animator;
            SetHeading(animator, heading);
            animator.Play("Move", 0.2f);
            animator.speed = 0;
        }
    }
}

/// One figure whose heading runs round and across the square, with a dot that shows where it stands on it.
class Sweep final : public Component {
public:
    Handle<Animator> animator;
    Handle<Node> dot;

protected:
    void OnFrame() override {
        const auto t = static_cast<float>(Time().Now());
        const float reach = 0.5f + 0.5f * std::cos(t * 0.45f);
        const Vec2 heading = ClampLength(Vec2{std::sin(t * 0.8f), std::cos(t * 0.8f)} * reach * 1.42f, 1.42f);
        const Vec2 clamped{Clamp(heading.x, -1.0f, 1.0f), Clamp(heading.y, -1.0f, 1.0f)};
        SetHeading(*animator, clamped);
        dot->SetLocalPosition(Vec3{-clamped.x, 0.05f, clamped.y} * Vec3{padHalf, 1, padHalf});
    }
};

void BuildBlendSweep(Node& page) {
    Node& stand = page.AddChild("Stand", {0.75f, 0, 0}, Euler(0, 180, 0));
    Person person = AddFigure(stand);
    person.animator->Play("Move");

    Node& pad = page.AddChild("Pad", {-0.9f, 0, -0.6f});
    AddMesh(pad, ToMesh(forms::Rectangle({padHalf, padHalf}).Painted(paints::darkStone).At({0, 0.01f, 0})));
    Node& dot = pad.AddChild("Dot");
    AddMesh(dot, ToMesh(forms::Sphere(0.07f).Painted(lampColor)));
    auto& sweep = page.Add<Sweep>();
    sweep.animator = person.animator;
    sweep.dot = dot;
}

// Crowds

/// Walks on the blend of two parameters without leaving its place, its heading going slowly round, with its feet kept
/// above the ground and its head on the camera, as a body in a street fight would.
class CrowdWalker final : public Component, public IIKGoals {
public:
    Handle<Animator> animator;
    float phase = 0;  // radians, so that the crowd does not step as one

    void SetIKGoals(Animator& posed, int layer) override {
        posed.SetLookAt(Camera::Main()->GetNode().Position(), 0.8f, 0.3f, 1);
        if (layer != AnimationGraph::baseLayer) return;
        const float sole = GetNode().Position().y + posed.FeetBottomHeight();
        for (const BodySide side : {BodySide::Left, BodySide::Right}) {
            const Vec3 foot = posed.Bone(side == BodySide::Left ? LeftFoot : RightFoot)->Position();
            posed.SetFootGoal(side, {foot.x, std::max(foot.y, sole), foot.z}, 1);
        }
    }

protected:
    void OnFrame() override {
        const float angle = static_cast<float>(Time().Now()) * crowdTurnRate + phase;
        SetHeading(*animator, Vec2{std::sin(angle), std::cos(angle)});
    }
};

/// `count` walkers in rows, facing the camera, each animated, skinned and posed by its own IK pass every frame.
void BuildCrowd(Node& page, int count) {
    constexpr std::array looks{&outfits::Hero, &outfits::WeakEnemy, &outfits::NormalEnemy, &outfits::HardEnemy};
    for (int i = 0; i < count; ++i) {
        const int row = i / crowdColumns;
        const float across = static_cast<float>(i % crowdColumns) - (crowdColumns - 1) / 2.0f;
        const Vec3 place = Vec3{across, 0, static_cast<float>(row)} * crowdSpacing;
        Node& stand = page.AddChild("Walker", place, Euler(0, 180, 0));
        Person person = AddPerson(stand, looks[i % looks.size()](), weapons::Carbine(), Graph());
        person.gun->SetActive(false);
        person.animator->Play("Move", 0.13f * static_cast<float>(i));
        if (i % crowdWaveEvery == 0) {
            person.animator->Play(1, wave);
            person.animator->SetLayerWeight(1, 1);
        }
        auto& walker = stand.Add<CrowdWalker>();
        walker.animator = person.animator;
        walker.phase = static_cast<float>(i) * 0.7f;
        person.animator->ikGoals = walker;
    }
}

}  // namespace

void BuildAnimationGallery(Node& scene) {
    scene.Instantiate("Ground", BuildSweptGround);
    constexpr StageView course{{-12, 5.5f, -9}, {-0.5f, 0.6f, 0}, 44};
    constexpr StageView alongside{Vec3{-5.5f, 0, 0} + followerOffset, Vec3{-5.5f, 1, 0}, 40};
    constexpr StageView grid{{0, 11, 18.5f}, {0, 0.3f, 0.6f}, 56};
    constexpr StageView sweep{{-3.2f, 2.8f, -6}, {-0.2f, 0.8f, 0}, 40};
    constexpr StageView crowd{{0, 7, -9}, {0, 0.5f, 5}, 56};
    AddStage(scene, {{course, BuildCourse},
                     {alongside, BuildFollowedCourse},
                     {grid, BuildBlendGrid},
                     {sweep, BuildBlendSweep},
                     {crowd, [](Node& page) { BuildCrowd(page, smallCrowd); }},
                     {crowd, [](Node& page) { BuildCrowd(page, largeCrowd); }}});
}
