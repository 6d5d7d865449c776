#pragma once

#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/node.h"

class ZombieStreet;
class ZombieStreetObstacle;

/// One zombie's steering around the parked cars of the city: short paths on a graph of car corners, and a detour
/// round the far end of a car that stands between the zombie and the player. Works on the ground plane.
class ZombieNavigation final : public Component {
public:
    float radius = 0.32f;        // metres; each car box grows by this and 0.06
    float repathSeconds = 0.4f;  // least time between two plans

    /// At most `distance` toward `goal`, round the cars, on the walking surface.
    Vec3 Step(const ZombieStreet& city, Vec3 start, Vec3 goal, float distance);
    /// True with a detour waypoint in `goal`; false with `goal` = `player`.
    bool TryGetRearCarWaypoint(const ZombieStreet& city, Vec3 start, Vec3 player, Vec3 streetForward,
                               bool allowNewDetour, Vec3& goal);
    /// A slab test on x and z; `entry` is the share of the segment at which it enters, 1 when it does not.
    static bool Crosses(Vec3 a, Vec3 b, const Bounds& box, float& entry);
    bool Clear(Vec3 a, Vec3 b) const;
    void Plan(Vec3 start, Vec3 goal);
    /// The box's half width across a flat axis.
    static float ExtentAlong(const Bounds& box, Vec3 axis);

    const std::vector<Vec3>& Path() const { return path; }
    bool IsDetouring() const { return static_cast<bool>(bypassCar); }

private:
    void GatherBoxes(const ZombieStreet& city, Vec3 start, Vec3 goal);
    Handle<ZombieStreetObstacle> ChooseBypassCar(const ZombieStreet& city, Vec3 start, Vec3 player, Vec3 side) const;

    std::vector<Vec3> path;
    std::vector<Bounds> boxes;
    double nextPath = 0;  // game time
    Vec3 lastGoal;
    Handle<ZombieStreetObstacle> bypassCar;
    bool crossingBehindCar = false;
};
