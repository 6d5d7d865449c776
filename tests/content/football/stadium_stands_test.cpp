#include "content/football/pitch/stadium_stands.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "content/football/pitch/pitch_surface.h"

namespace {

constexpr float pieceLength = 31;

/// How far a piece reaches along its stand: the stands at the ends run along x and those at the sides along z, and
/// each is far shallower than a piece is long.
float Reach(const Form& piece) {
    const Vec3 size = piece.GetBounds().Size();
    return std::max(size.x, size.z);
}

float Area(const Form& form, const Form::Triangle& triangle) {
    const Vec3 a = form.vertices[triangle[0]].position;
    const Vec3 b = form.vertices[triangle[1]].position;
    const Vec3 c = form.vertices[triangle[2]].position;
    return Length(Cross(b - a, c - a)) / 2;
}

// A piece is drawn whenever any of it is in view, so one face that runs the stand's whole length would have its
// piece drawn from anywhere on the pitch.
TEST(StadiumStandsTest, NoPieceReachesBeyondItsOwnLength) {
    const std::vector<Form> pieces = stadium_stands::Stands();
    ASSERT_GE(pieces.size(), 16u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(Reach(pieces[i]), pieceLength + 0.01f);
    }
}

// The faces cut at the pieces' ends are shared between them, neither lost nor doubled: the home end's front wall,
// in whatever pieces it lies, still covers the stand's whole width.
TEST(StadiumStandsTest, ThePiecesTogetherHoldEachLongFaceOnce) {
    constexpr float front = pitch_surface::boardZ + 3.5f;  // behind the boards by the track's width
    constexpr float width = 2 * (pitch_surface::boardX + 3.5f);
    constexpr float wallHeight = 1.5f;
    float area = 0;
    int pieces = 0;
    for (const Form& piece : stadium_stands::Stands()) {
        const float before = area;
        for (const Form::Triangle& triangle : piece.triangles) {
            const bool onFront = std::ranges::all_of(triangle, [&](int corner) {
                const Vec3 position = piece.vertices[corner].position;
                return std::abs(position.z - front) < 1e-3f && position.y <= wallHeight + 1e-3f;
            });
            if (onFront) area += Area(piece, triangle);
        }
        pieces += area > before;
    }
    EXPECT_NEAR(area, width * wallHeight, 0.01f);
    EXPECT_GE(pieces, 3);
}

}  // namespace
