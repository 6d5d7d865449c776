#pragma once

#include <array>

#include "engine/scene/node.h"

namespace Tulvarin::TankMode {

class TankGameplayManager;
class TankLaneLayout;

/// Drives the tank down its lane at a steady speed, and from lane to lane on a smooth sideways path, leaning the body
/// into the turn. It moves its own node.
class TankMotor final : public Component {
public:
    Handle<Node> tankRotator;    // optional: the body that leans
    float forwardSpeed = 8;      // metres a second
    float laneChangeSpeed = 12;  // metres a second at the peak of a change; below 0.1 counts as 0.1
    float maxSteerAngle = 18;    // degrees

    void Initialize(TankGameplayManager& manager);
    /// One lane to the right for a positive direction, to the left for a negative one. A change toward the edge of
    /// the road from its outermost lane does nothing, and leaves a change under way alone.
    void ChangeLane(int direction);
    /// Seconds that a change across that many metres lasts from rest.
    float LaneChangeDuration(float sidewaysDistance) const;

    /// The lane the tank is in or heading for, 0 the leftmost.
    int Lane() const { return lane; }
    /// Metres down the road.
    float Distance() const { return distance; }
    /// Where the tank stood before this frame's move.
    Vec3 PreviousPosition() const { return previousPosition; }
    /// Metres a second across the road, and their change a second; 0 outside a lane change.
    float SideVelocity() const { return sideVelocity; }
    float SideAcceleration() const { return sideAcceleration; }
    Handle<TankLaneLayout> Lanes() const { return lanes; }

protected:
    void OnFrame() override;

private:
    float SideOffsetAt(float u) const;
    void Lean() const;

    Handle<TankGameplayManager> game;
    Handle<TankLaneLayout> lanes;
    int lane = 0;
    float distance = 0;
    Vec3 previousPosition;
    Quat visualBase;
    float sideVelocity = 0;
    float sideAcceleration = 0;
    float laneChangeElapsed = 0;
    float laneChangeDuration = 0;
    std::array<float, 6> c{};  // of the quintic that carries the side offset through a change, in u from 0 to 1
};

}  // namespace Tulvarin::TankMode
