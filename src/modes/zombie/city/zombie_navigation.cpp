/*
 * Moves a zombie as a point over the ground plane among car boxes grown by its radius. Step
 * gathers the nearby boxes, replans when the path is stale, drops reached waypoints and then walks
 * at most one leg, cut short before a box. Crosses is the one test behind planning, waypoint
 * dropping and that final cut. Clear and Plan see only the boxes last gathered.
 * TryGetRearCarWaypoint stands apart: it remembers a chosen car between calls and yields a goal
 * rather than a move.
 */
#include "modes/zombie/city/zombie_navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "modes/zombie/city/zombie_street.h"
#include "modes/zombie/city/zombie_street_obstacle.h"

namespace {

constexpr float carMargin = 0.06f;        // beyond the radius
constexpr float slabShrink = 0.002f;      // so that a path may run along a face or through a corner
constexpr float parallel = 1e-5f;         // a smaller run along an axis is parallel to its slabs
constexpr float searchReach = 8;          // metres about the step's two ends in which cars count
constexpr float searchHeight = 50;        // each way
constexpr float replanDistance = 1;       // metres that the goal may move before the path is made again
constexpr float reachedDistance = 0.08f;  // a waypoint this near has been reached
constexpr float stopShort = 0.01f;        // of the share at which a box would be entered
constexpr float detourClearance = 0.2f;   // beyond the car's end and side
constexpr float farSideSlack = 0.08f;     // how far across the car's middle a zombie still counts as beyond it
constexpr float lineReached = 0.1f;       // how near a corner's line counts as level with it

Vec3 Grounded(Vec3 point) {
    return {point.x, 0, point.z};
}

float FlatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool Active(const Handle<ZombieStreetObstacle>& obstacle) {
    return obstacle && obstacle->GetNode().IsActive();
}

}  // namespace

// Clips the segment's share range, in to out, against the x slab and then the z slab. From x = 0
// to 10 against faces at 4 and 6 it enters at about 0.4 and leaves at about 0.6. A start inside
// the box gives an entry of 0.
bool ZombieNavigation::Crosses(Vec3 a, Vec3 b, const Bounds& box, float& entry) {
    entry = 1;
    float in = 0;
    float out = 1;
    for (const int axis : {0, 2}) {
        const float low = box.min[axis] + slabShrink;
        const float high = box.max[axis] - slabShrink;
        const float run = b[axis] - a[axis];
        if (std::abs(run) < parallel) {
            if (!(a[axis] > low && a[axis] < high)) return false;
            continue;
        }
        const float first = (low - a[axis]) / run;
        const float second = (high - a[axis]) / run;
        in = std::max(in, std::min(first, second));
        out = std::min(out, std::max(first, second));
        // Equality counts as a miss, so merely touching a corner is no crossing.
        if (in >= out) return false;
    }
    if (!(in < 1 && out > 0)) return false;
    entry = in;
    return true;
}

bool ZombieNavigation::Clear(Vec3 a, Vec3 b) const {
    float entry = 1;
    return std::ranges::none_of(boxes, [&](const Bounds& box) { return Crosses(a, b, box, entry); });
}

float ZombieNavigation::ExtentAlong(const Bounds& box, Vec3 axis) {
    const Vec3 half = box.Size() / 2.0f;
    return std::abs(axis.x) * half.x + std::abs(axis.z) * half.z;
}

void ZombieNavigation::Plan(Vec3 start, Vec3 goal) {
    path.clear();
    if (Clear(start, goal)) {
        path.push_back(goal);
        return;
    }

    // Index 0 is the start and 1 the goal; the four corners of each box follow, so 3 cars make 14
    // nodes. A corner well inside another box is never reached, as every edge to it crosses that
    // box.
    std::vector<Vec3> nodes{start, goal};
    for (const Bounds& box : boxes) {
        nodes.push_back({box.min.x, start.y, box.min.z});
        nodes.push_back({box.min.x, start.y, box.max.z});
        nodes.push_back({box.max.x, start.y, box.min.z});
        nodes.push_back({box.max.x, start.y, box.max.z});
    }
    const std::size_t count = nodes.size();
    constexpr std::size_t none = ~std::size_t{0};
    std::vector<float> cost(count, infinity);
    std::vector<std::size_t> previous(count, none);
    std::vector<bool> done(count, false);
    cost[0] = 0;

    bool found = false;
    for (std::size_t expansion = 0; expansion < count; ++expansion) {
        std::size_t current = none;
        float best = infinity;
        for (std::size_t i = 0; i < count; ++i) {
            if (done[i] || cost[i] == infinity) continue;
            // The A* estimate: a straight line is never longer than the way still to go, so the
            // path is a shortest one on this graph when the goal is picked.
            const float estimate = cost[i] + Distance(nodes[i], nodes[1]);
            if (estimate < best) {
                best = estimate;
                current = i;
            }
        }
        if (current == none) break;
        if (current == 1) {
            found = true;
            break;
        }
        done[current] = true;
        for (std::size_t next = 1; next < count; ++next) {
            if (done[next]) continue;
            const float candidate = cost[current] + Distance(nodes[current], nodes[next]);
            if (candidate < cost[next] && Clear(nodes[current], nodes[next])) {
                cost[next] = candidate;
                previous[next] = current;
            }
        }
    }
    // With no way through, the path stays empty; Step then stands still and plans again on its
    // next call.
    if (!found) return;

    for (std::size_t at = 1; at != 0 && at != none; at = previous[at]) path.push_back(nodes[at]);
    std::ranges::reverse(path);
}

Vec3 ZombieNavigation::Step(const ZombieStreet& city, Vec3 start, Vec3 goal, float distance) {
    GatherBoxes(city, start, goal);

    const Vec3 flatGoal = Grounded(goal);
    const double now = Time().Now();
    if (now >= nextPath || path.empty() || FlatDistance(flatGoal, lastGoal) > replanDistance) {
        Plan(Grounded(start), flatGoal);
        lastGoal = flatGoal;
        nextPath = now + repathSeconds;
    }

    const Vec3 from = Grounded(start);
    while (!path.empty() && FlatDistance(path.front(), from) <= reachedDistance) {
        // A corner is kept, though reached, while the line to the next waypoint still cuts a box;
        // the step then closes the last few centimetres to it.
        if (path.size() > 1 && !Clear(from, path[1])) break;
        path.erase(path.begin());
    }
    if (path.empty()) return city.OnSurface(start);

    const Vec3 waypoint = path.front();
    const float away = Distance(waypoint, from);
    const Vec3 aim = away <= distance ? waypoint : from + (waypoint - from) * (distance / away);
    float share = 1;
    for (const Bounds& box : boxes) {
        float entry = 1;
        // The path may be older than the boxes, so the step itself is tested too. A box entered at
        // 0.5 of the step allows 0.49 of it; a start inside one allows none.
        if (Crosses(from, aim, box, entry)) share = std::min(share, std::max(0.0f, entry - stopShort));
    }
    return city.OnSurface(from + (aim - from) * share);
}

void ZombieNavigation::GatherBoxes(const ZombieStreet& city, Vec3 start, Vec3 goal) {
    boxes.clear();
    const Vec2 middle{(start.x + goal.x) / 2, (start.z + goal.z) / 2};
    // Here y holds z. From x = 0 to 10 the half extent is (10 + 8) / 2 = 9 about 5, so boxes
    // touching -4 to 14 count: 4 m beyond either end.
    const Vec2 reach{(std::abs(goal.x - start.x) + searchReach) / 2, (std::abs(goal.z - start.z) + searchReach) / 2};
    for (const auto& car : city.Obstacles()) {
        if (!Active(car)) continue;
        const Bounds box = car->Footprint(radius + carMargin);
        if (box.max.x < middle.x - reach.x || box.min.x > middle.x + reach.x) continue;
        if (box.max.z < middle.y - reach.y || box.min.z > middle.y + reach.y) continue;
        if (box.max.y < -searchHeight || box.min.y > searchHeight) continue;
        boxes.push_back(box);
    }
}

// Two legs: first to the corner at the car's streetForward end on the side away from the player,
// then across to the corner on the player's side. The car and the leg persist between calls, and
// allowNewDetour bars only a fresh choice. streetForward must be flat and of unit length, as the
// dot products are read as metres.
bool ZombieNavigation::TryGetRearCarWaypoint(const ZombieStreet& city, Vec3 start, Vec3 player, Vec3 streetForward,
                                             bool allowNewDetour, Vec3& goal) {
    goal = player;
    const Vec3 side = Cross(axis::up, streetForward);
    const float margin = radius + carMargin;

    if (!Active(bypassCar)) {
        bypassCar = {};
        crossingBehindCar = false;
        if (!allowNewDetour) return false;
        bypassCar = ChooseBypassCar(city, start, player, side);
        if (!bypassCar) return false;
    }

    const Bounds car = bypassCar->Footprint(margin);
    const Vec3 center = car.Center();
    const float half = ExtentAlong(car, side);
    const Vec3 halfSize = car.Size() / 2.0f;
    const float reach =
        std::abs(streetForward.x) * halfSize.x + std::abs(streetForward.z) * halfSize.z + detourClearance;
    Vec3 end = center + streetForward * reach;
    end.y = player.y;
    const float o = Dot(side, player - center) >= 0 ? 1.0f : -1.0f;
    const float lateral = o * (half + detourClearance);
    const Vec3 nearCorner = end + side * lateral;
    const Vec3 farCorner = end - side * lateral;

    // Latched, so that drifting back below the end's line does not return the zombie to the first
    // leg.
    if (Dot(streetForward, start - end) >= -lineReached) crossingBehindCar = true;
    if (!crossingBehindCar) {
        goal = farCorner;
        return true;
    }
    // With a half width of 1.3 the corner lies 1.5 from the middle and the detour ends at 1.4,
    // already past the box's side.
    if (o * Dot(side, start - nearCorner) >= -lineReached) {
        bypassCar = {};
        crossingBehindCar = false;
        goal = player;
        return false;
    }
    goal = nearCorner;
    return true;
}

Handle<ZombieStreetObstacle> ZombieNavigation::ChooseBypassCar(const ZombieStreet& city, Vec3 start, Vec3 player,
                                                               Vec3 side) const {
    Handle<ZombieStreetObstacle> chosen;
    float nearest = infinity;
    for (const auto& car : city.Obstacles()) {
        if (!Active(car)) continue;
        const Bounds box = car->Footprint(radius + carMargin);
        const Vec3 center = box.Center();
        const float half = ExtentAlong(box, side);
        const float across = Dot(side, player - center);
        if (std::abs(across) <= half) continue;
        const float sign = across > 0 ? 1.0f : -1.0f;
        // The player is past one side, and the zombie must be at or past the other: with a half
        // width of 1.3 and the player at +2, it has to stand at -1.22 or beyond.
        if (sign * Dot(side, start - center) > farSideSlack - half) continue;
        float entry = 1;
        if (!Crosses(start, player, box, entry)) continue;
        // The entries are shares of the same line, so the smallest belongs to the car met first.
        if (entry < nearest) {
            nearest = entry;
            chosen = car;
        }
    }
    return chosen;
}
