/*
 * Moves an animal through alternating rests and walks, keeping it on the ground that the camera
 * shows. Each late frame rebuilds that ground, counts down a rest if there is one, and otherwise
 * picks or keeps a destination, turns towards it and steps. `stateTime` is the budget of both
 * states, so each `Begin` call draws it anew. Out of view the budget is overruled: a rest breaks
 * off, and a walk goes on until the animal is back.
 */
#include "modes/fortress/animal.h"

#include "engine/math/noise.h"
#include "engine/scene/world.h"
#include "foundation/graphics/camera_manager.h"

namespace {

constexpr float noiseSeedRange = 1000;
constexpr float wanderLookAhead = 0.5f;  // seconds
constexpr float shortestStep = 1e-5f;

}  // namespace

void Animal::OnWake() {
    if (!anim) anim = GetNode().FindInChildren<Animator>();
    // A seed of its own gives each animal a different stretch of noise, so that they do not weave
    // in step.
    noiseSeed = Rng().Range(0.0f, noiseSeedRange);
    if (!anim) return;
    anim->applyRootMotion = false;
    hasIdleAnimation = FindAnimation(idleAnimName);
    hasWalkAnimation = FindAnimation(walkAnimName);
}

void Animal::OnEnable() {
    groundHeight = GetNode().Position().y;
    // Forgetting the last animation makes `BeginIdle` start the idle one even if it was the last
    // one played.
    playingWalk.reset();
    BeginIdle();
}

void Animal::OnLateFrame() {
    if (Time().Delta() <= 0) return;
    const std::optional<VisibleGround> ground = BuildVisibleGround();
    // The state and its remaining time are kept, so a walk resumes with a new destination once
    // there is usable ground again.
    if (!ground) {
        destination.reset();
        PlayAnimation(/*moving=*/false);
        return;
    }

    const bool inView = ground->IsInsideView(GetNode().Position());
    if (!walking) {
        stateTime -= Time().Delta();
        if (inView && stateTime > 0) return;
        BeginWalk();
    }
    Walk(*ground, inView);
}

void Animal::BeginIdle() {
    walking = false;
    destination.reset();
    stateTime = Rng().Range(minMaxIdleTime);
    PlayAnimation(/*moving=*/false);
}

void Animal::BeginWalk() {
    walking = true;
    destination.reset();
    stateTime = Rng().Range(minMaxWalkTime);
    // With a speed of 3 and a variation of 0.2, a walk goes at 2.4 to 3.6.
    currentSpeed = walkSpeed * Rng().Range(1 - speedVariation, 1 + speedVariation);
}

std::optional<VisibleGround> Animal::BuildVisibleGround() const {
    Handle<Camera> camera = viewCamera ? viewCamera : CameraManager::CurrentCam();
    if (!camera) camera = Camera::Main();
    if (!camera) return std::nullopt;
    const VisibleGround ground(*camera, groundHeight, screenMargin, maxGroundDistance);
    return ground.IsUsable() ? std::optional(ground) : std::nullopt;
}

void Animal::Walk(const VisibleGround& ground, bool inView) {
    Node& body = GetNode();
    // Checked every frame because the camera may have moved away from a destination that was in
    // view when drawn.
    if (!destination || !ground.IsInsideView(*destination)) destination = PickDestination(ground, !inView);
    const Vec3 way = *destination - body.Position();
    if (inView && (Length(way) <= arrivalDistance || stateTime <= 0)) return BeginIdle();

    const Vec3 direction = inView && varyWalkDirection ? Wander(ground, way) : Normalized(way);
    body.SetRotation(RotateTowards(body.Rotation(), LookRotation(direction), maxRotationSpeed * Time().Delta()));

    const bool moved = StepForward(ground, inView);
    // Only frames with a step use up walking time; turning on the spot does not shorten the walk.
    if (moved) stateTime -= Time().Delta();
    PlayAnimation(moved);
}

Vec3 Animal::PickDestination(const VisibleGround& ground, bool returning) const {
    const Vec3 point = ground.RandomPoint(Rng());
    // In view, the destination is no farther than the time left allows: at speed 3 with 2 seconds
    // left, 6 m. A returning animal needs the full point, as a shortened one could lie out of view
    // and be redrawn every frame.
    return returning ? point : MoveTowards(GetNode().Position(), point, currentSpeed * std::max(0.0f, stateTime));
}

Vec3 Animal::Wander(const VisibleGround& ground, Vec3 way) const {
    const float noise = PerlinNoise(noiseSeed, static_cast<float>(Time().Now()) * wanderFrequency);
    // Maps noise of 0 to 1 onto both sides: 0.75 with an angle of 12 turns 6 degrees. Within the
    // last metre the turn shrinks with the distance, so that the animal still arrives.
    const float turn = wanderAngle * (2 * noise - 1) * std::min(Length(way), 1.0f);
    const Vec3 turned = AngleAxis(turn, axis::up) * Normalized(way);
    const Vec3 ahead = GetNode().Position() + turned * std::min(Length(way), currentSpeed * wanderLookAhead);
    return ground.IsInsideView(ahead) ? turned : Normalized(way);
}

// It walks only the way it faces, and the slower the further that is from its destination.
bool Animal::StepForward(const VisibleGround& ground, bool inView) {
    Node& body = GetNode();
    const Vec3 way = *destination - body.Position();
    // Facing 60 degrees off halves the pace, and 90 or more stops it until the turn has caught up.
    const float pace = currentSpeed * Clamp01(Dot(body.Forward(), Normalized(way)));
    const float step = std::min(pace * Time().Delta(), Length(way));
    const Vec3 next = Flattened(body.Position() + body.Forward() * step) + axis::up * groundHeight;

    // Out of view, a test for being inside would forbid the first steps back, so there a step only
    // has to bring it closer.
    const bool allowed = inView ? ground.IsInsideView(next) : Distance(next, *destination) < Length(way);
    if (step <= shortestStep || !allowed) return false;
    body.SetPosition(next);
    return true;
}

bool Animal::FindAnimation(const std::string& name) const {
    if (anim->HasState(name)) return true;
    Log::Warning("Animal '{}' cannot find animation state '{}'.", GetNode().name, name);
    return false;
}

void Animal::PlayAnimation(bool moving) {
    // An empty `playingWalk` equals neither true nor false, so the first request always gets past
    // this comparison.
    if (!anim || playingWalk == moving || !(moving ? hasWalkAnimation : hasIdleAnimation)) return;
    anim->CrossFade(moving ? walkAnimName : idleAnimName, animFadeSpeed);
    playingWalk = moving;
}
