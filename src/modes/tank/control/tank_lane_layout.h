#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "foundation/save/game_level_settings_so.h"

namespace Tulvarin::TankMode {

/// The lanes of the road for the chosen difficulty, and every question about where they run. The road's frame is
/// this component's node: its origin, `Forward` down the road and `Right` across it, left to right.
class TankLaneLayout final : public Component {
public:
    /// One set of lanes, laid out in the scene by a start marker on each lane.
    struct Layout {
        GameDifficultyType difficulty = GameDifficultyType::Easy;
        Handle<Node> root;                 // optional: its scenery, shown only while the set is in use
        std::vector<Handle<Node>> starts;  // from left to right
    };

    std::vector<Layout> layouts;

    /// 3 on Easy to 6 on Expert.
    static int LaneCount(GameDifficultyType difficulty);

    /// Chooses the set for the difficulty. Throws `std::logic_error` when it is missing, has the wrong number of
    /// markers, lacks one, or has them out of order.
    void Initialize(GameDifficultyType difficulty);

    /// Lanes of the set in use; 0 before `Initialize`.
    int Count() const;
    Vec3 Forward() const { return GetNode().Forward(); }
    Vec3 Right() const { return GetNode().Right(); }
    /// Metres down the road.
    float Distance(Vec3 point) const { return Dot(point - GetNode().Position(), Forward()); }
    /// Metres across the road, from the origin.
    float SideOffset(Vec3 point) const { return Dot(point - GetNode().Position(), Right()); }
    /// Where a lane runs at a distance. The lane is clamped to those there are.
    Vec3 Point(int lane, float distance) const;
    /// From the leftmost lane to the rightmost.
    float Width() const;
    /// Across the two neighbouring lanes whose middle lies nearest to the position.
    float AdjacentLaneSpacing(Vec3 position) const;
    /// The widest step between neighbouring lanes.
    float MaxGap() const;

private:
    const Layout* active = nullptr;
};

}  // namespace Tulvarin::TankMode
