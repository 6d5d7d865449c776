#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector.h"

class EnemyPathfindingMoverFortress;
class PathPoint;

/// Finds the enemies that may be holding a cover point without looking at every enemy: those bound for the point, and
/// those standing on the squares of ground round it. The enemies are sorted once a frame, and again after one comes,
/// goes or chooses another point; a query costs a few binary searches. It only narrows the search: whoever asks tests
/// each enemy it is given as it stands now.
class CoverOccupancy {
public:
    using Mover = EnemyPathfindingMoverFortress;

    /// Sorts again before the next query.
    void Forget() { sortedFrame.reset(); }

    /// Whether `test(mover)` holds for any mover bound for `point`, or standing within `radius` of `position` (on the
    /// ground plane) when they were last sorted. A mover may be tested twice.
    template <class Test>
    bool Any(std::span<Mover* const> movers, const PathPoint* point, Vec3 position, float radius, Test&& test) {
        Sort(movers);
        for (auto [at, end] = BoundFor(point); at != end; ++at) {
            if (test(at->mover)) return true;
        }
        const Cell low = CellOf(position - Vec3{radius + margin, 0, radius + margin});
        const Cell high = CellOf(position + Vec3{radius + margin, 0, radius + margin});
        for (std::int64_t x = low.x; x <= high.x; ++x) {
            for (auto [at, end] = StandingIn(x, low.z, high.z); at != end; ++at) {
                if (test(at->mover)) return true;
            }
        }
        return false;
    }

private:
    struct Cell {
        std::int64_t x = 0;
        std::int64_t z = 0;
    };
    struct Entry {
        std::uint64_t key = 0;
        Mover* mover = nullptr;
    };
    using Range = std::pair<std::vector<Entry>::const_iterator, std::vector<Entry>::const_iterator>;

    static constexpr float cellSize = 2;  // metres
    /// How far past the radius the squares reach, for a mover that walks a little after the sort and before the frame
    /// ends.
    static constexpr float margin = cellSize;

    void Sort(std::span<Mover* const> movers);
    Range BoundFor(const PathPoint* point) const;
    Range StandingIn(std::int64_t x, std::int64_t lowZ, std::int64_t highZ) const;
    static Cell CellOf(Vec3 position);
    static std::uint64_t KeyOf(std::int64_t x, std::int64_t z);

    std::optional<std::int64_t> sortedFrame;
    std::vector<Entry> byPoint;   // keyed by the point's address, compared only for equality
    std::vector<Entry> byGround;  // keyed by the square, row by row
};
