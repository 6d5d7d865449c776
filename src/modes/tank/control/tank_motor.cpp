/*
 * Drives the tank by adding to its distance each frame and placing it at a side offset, either the
 * lane's own or one on a quintic path toward it. ChangeLane switches the lane at once and fits the
 * quintic, which OnFrame then plays out. The side velocity and acceleration stored there turn the
 * body in Lean and give the next ChangeLane its start. The lane layout must be initialized before
 * Initialize, which reads its lane count.
 */
#include "modes/tank/control/tank_motor.h"

#include "engine/scene/world.h"
#include "modes/tank/control/tank_lane_layout.h"
#include "modes/tank/match/tank_gameplay_manager.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float slowestLaneChange = 0.1f;   // metres a second
constexpr float shortestLaneChange = 0.2f;  // seconds
// The peak speed of a quintic from rest to rest, over the mean speed.
constexpr float peakOverMeanSpeed = 1.875f;
constexpr float slowestForLean = 0.1f;  // metres a second

}  // namespace

void TankMotor::Initialize(TankGameplayManager& manager) {
    game = manager;
    lanes = manager.lanes;
    // The middle lane, or the left of the two middle ones: 1 of 3 lanes, 2 of 6.
    lane = (lanes->Count() - 1) / 2;
    distance = lanes->Distance(GetNode().Position());
    GetNode().SetPose(lanes->Point(lane, distance), LookRotation(lanes->Forward()));
    previousPosition = GetNode().Position();
    sideVelocity = sideAcceleration = laneChangeElapsed = laneChangeDuration = 0;
    if (tankRotator) visualBase = tankRotator->LocalRotation();
}

float TankMotor::LaneChangeDuration(float sidewaysDistance) const {
    // At a peak of 12 m/s, 4 m takes 1.875 * 4 / 12 = 0.625 s; 1 m would take 0.156 s and is
    // raised to 0.2 s.
    return std::max(shortestLaneChange,
                    peakOverMeanSpeed * std::abs(sidewaysDistance) / std::max(slowestLaneChange, laneChangeSpeed));
}

void TankMotor::ChangeLane(int direction) {
    if (!game || !game->IsPlaying() || direction == 0) return;
    const int target = Clamp(direction > 0 ? lane + 1 : lane - 1, 0, lanes->Count() - 1);
    if (target == lane) return;
    lane = target;

    // From where the tank is, at the speed and acceleration it has, to the new lane at rest.
    const float from = lanes->SideOffset(GetNode().Position());
    const float d = lanes->SideOffset(lanes->Point(lane, distance)) - from;
    const float t = LaneChangeDuration(d);
    // The path runs in u from 0 to 1, so rates per second are scaled by t, and by t squared for
    // the acceleration.
    const float v = sideVelocity * t;
    const float a = sideAcceleration * t * t;
    laneChangeElapsed = 0;
    laneChangeDuration = t;
    // At u = 1 the terms add up to from + d, with no speed or acceleration left. From rest with d
    // = 4, u = 0.5 gives 5 - 3.75 + 0.75 = 2 m, half the way.
    c = {from, v, a / 2, 10 * d - 6 * v - 1.5f * a, -15 * d + 8 * v + 1.5f * a, 6 * d - 3 * v - 0.5f * a};
}

float TankMotor::SideOffsetAt(float u) const {
    return c[0] + u * (c[1] + u * (c[2] + u * (c[3] + u * (c[4] + u * c[5]))));
}

void TankMotor::OnFrame() {
    const float dt = Time().Delta();
    if (!game || !game->IsPlaying() || dt <= 0) return;
    previousPosition = GetNode().Position();
    distance += forwardSpeed * dt;
    const Vec3 onLane = lanes->Point(lane, distance);
    const float laneOffset = lanes->SideOffset(onLane);

    float side = laneOffset;
    if (laneChangeElapsed < laneChangeDuration) {
        const float t = laneChangeDuration;
        laneChangeElapsed = std::min(t, laneChangeElapsed + dt);
        const float u = laneChangeElapsed / t;
        sideVelocity = (c[1] + u * (2 * c[2] + u * (3 * c[3] + u * (4 * c[4] + u * 5 * c[5])))) / t;
        sideAcceleration = (2 * c[2] + u * (6 * c[3] + u * (12 * c[4] + u * 20 * c[5]))) / (t * t);
        if (laneChangeElapsed >= t) {
            // Side keeps the lane's own offset here, so the change ends exactly on the lane,
            // without rounding error.
            sideVelocity = sideAcceleration = 0;
        } else {
            side = SideOffsetAt(u);
        }
    }
    GetNode().SetPose(onLane + lanes->Right() * (side - laneOffset), LookRotation(lanes->Forward()));
    Lean();
}

void TankMotor::Lean() const {
    if (!tankRotator) return;
    // At 12 m/s sideways and 8 forward the path lies about 56 degrees off the road, which gives 56
    // / 90 * 18, about 11 degrees. The floor on the forward speed keeps the lean below
    // maxSteerAngle.
    const float lean = std::atan2(sideVelocity, std::max(slowestForLean, forwardSpeed)) / (pi / 2) * maxSteerAngle;
    tankRotator->SetLocalRotation(visualBase * AngleAxis(lean, axis::up));
}

}  // namespace Tulvarin::TankMode
