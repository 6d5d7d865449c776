/*
 * Keeps two arrays of movers, one sorted by target point and one by ground square, so that a query
 * becomes a few binary searches. `Any` calls `Sort` first, which does nothing if the arrays
 * already belong to this frame, and then walks the ranges found.
 */
#include "modes/fortress/cover_occupancy.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "modes/fortress/enemy_pathfinding_mover_fortress.h"

namespace {

constexpr float farthestCell = 1 << 30;  // keeps a key in range however far out a mover stands

}  // namespace

void CoverOccupancy::Sort(std::span<Mover* const> movers) {
    const std::int64_t frame = Time().Frame();
    if (sortedFrame == frame) return;
    sortedFrame = frame;
    byPoint.clear();
    byGround.clear();
    for (Mover* mover : movers) {
        // A mover without a target point is still listed by the ground it stands on.
        if (const PathPoint* point = mover->TargetPoint().Get()) {
            byPoint.push_back({reinterpret_cast<std::uintptr_t>(point), mover});
        }
        const Cell cell = CellOf(mover->GetNode().Position());
        byGround.push_back({KeyOf(cell.x, cell.z), mover});
    }
    std::ranges::sort(byPoint, {}, &Entry::key);
    std::ranges::sort(byGround, {}, &Entry::key);
}

CoverOccupancy::Range CoverOccupancy::BoundFor(const PathPoint* point) const {
    const auto [first, last] =
        std::ranges::equal_range(byPoint, reinterpret_cast<std::uintptr_t>(point), {}, &Entry::key);
    return {first, last};
}

// Both ends are included. One range is enough because squares with the same x have neighbouring
// keys in order of z.
CoverOccupancy::Range CoverOccupancy::StandingIn(std::int64_t x, std::int64_t lowZ, std::int64_t highZ) const {
    return {std::ranges::lower_bound(byGround, KeyOf(x, lowZ), {}, &Entry::key),
            std::ranges::upper_bound(byGround, KeyOf(x, highZ), {}, &Entry::key)};
}

CoverOccupancy::Cell CoverOccupancy::CellOf(Vec3 position) {
    const auto along = [](float metres) {
        // Rounds down, not toward zero, so squares on either side of zero stay distinct: 5.3 falls
        // in square 2, and -0.5 in -1.
        return static_cast<std::int64_t>(std::clamp(std::floor(metres / cellSize), -farthestCell, farthestCell));
    };
    return {along(position.x), along(position.z)};
}

std::uint64_t CoverOccupancy::KeyOf(std::int64_t x, std::int64_t z) {
    // Shifts negative squares above zero so that unsigned order matches signed order. With squares
    // clamped to 2^30 either way, each half fits in 32 bits.
    constexpr std::int64_t offset = std::int64_t{1} << 31;
    return (static_cast<std::uint64_t>(x + offset) << 32) | static_cast<std::uint64_t>(z + offset);
}
