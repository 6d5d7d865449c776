/*
 * Picks and checks the lane set for a difficulty, then answers where its lanes run. Positions are
 * split into a distance along the node's Forward and an offset along its Right, so start markers
 * need not stand level with each other. Initialize must succeed before Point is called, since
 * Point reads the active set unchecked.
 */
#include "modes/tank/control/tank_lane_layout.h"

#include <stdexcept>

namespace Tulvarin::TankMode {

namespace {

constexpr int fewestLanes = 3;
constexpr int mostLanes = 6;

}  // namespace

int TankLaneLayout::LaneCount(GameDifficultyType difficulty) {
    return std::max(fewestLanes, std::min(static_cast<int>(difficulty) + fewestLanes, mostLanes));
}

void TankLaneLayout::Initialize(GameDifficultyType difficulty) {
    const auto found = std::ranges::find(layouts, difficulty, &Layout::difficulty);
    // Points into layouts, so that vector must not change while the set is in use.
    active = found == layouts.end() ? nullptr : &*found;
    if (!active || static_cast<int>(active->starts.size()) != LaneCount(difficulty)) {
        active = nullptr;
        throw std::logic_error("Tank lane layout must have 3/4/5/6 start markers for Easy/Normal/Hard/Expert.");
    }
    for (const Layout& layout : layouts) {
        if (layout.root) layout.root->SetActive(&layout == active);
    }

    std::optional<float> previous;
    for (const Handle<Node>& start : active->starts) {
        if (!start) throw std::logic_error("Missing Tank lane start marker.");
        const float side = Dot(start->Position(), Right());
        // Markers at the same offset are rejected too, so neighbouring lanes always differ
        // sideways.
        if (previous && side <= *previous) throw std::logic_error("Tank lane markers must be ordered left to right.");
        previous = side;
    }
}

int TankLaneLayout::Count() const {
    return active ? static_cast<int>(active->starts.size()) : 0;
}

Vec3 TankLaneLayout::Point(int lane, float distance) const {
    const Vec3 start = active->starts.at(Clamp(lane, 0, Count() - 1))->Position();
    // Slides the marker along the road only: one at 4 m asked for 10 m moves 6 m on and keeps its
    // side offset.
    return start + Forward() * (distance - Distance(start));
}

float TankLaneLayout::Width() const {
    return Count() < 2 ? 0 : ::Distance(Point(0, 0), Point(Count() - 1, 0));
}

float TankLaneLayout::AdjacentLaneSpacing(Vec3 position) const {
    float nearest = infinity;
    float spacing = 0;
    for (int i = 1; i < Count(); ++i) {
        const Vec3 a = Point(i - 1, 0);
        const Vec3 b = Point(i, 0);
        // With lanes at -4, 0 and 5 and a position at 2, the middles are -2 and 2.5, so the second
        // pair wins and gives 5.
        const float off = std::abs(Dot(position - (a + b) / 2.0f, Right()));
        if (off < nearest) {
            nearest = off;
            spacing = std::abs(Dot(b - a, Right()));
        }
    }
    return spacing;
}

float TankLaneLayout::MaxGap() const {
    float widest = 0;
    for (int i = 1; i < Count(); ++i) widest = std::max(widest, ::Distance(Point(i, 0), Point(i - 1, 0)));
    return widest;
}

}  // namespace Tulvarin::TankMode
