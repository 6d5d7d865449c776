#include "content/football/pitch/stadium_stands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/football/pitch/pitch_surface.h"
#include "content/football/pitch/stadium_faces.h"
#include "content/kits/forms.h"
#include "engine/math/random.h"

using namespace stadium_faces;
using pitch_surface::boardX;
using pitch_surface::boardZ;

namespace stadium_stands {
namespace {

namespace tones {
constexpr Color wall = Rgb(0x2c3a86);  // the front of the stands, in the game's own blue
constexpr Color wallTop = Rgb(0x4a5cb8);
constexpr Color concrete = Rgb(0xb9bccb);
constexpr Color concreteDark = Rgb(0x8e92a8);
constexpr Color seat = Rgb(0x3f63c8);
constexpr Color seatDark = Rgb(0x2e4aa0);
constexpr Color aisle = Rgb(0xffd23e);
constexpr Color roofUnder = Rgb(0x3b4474);
constexpr Color fascia = Rgb(0xf2f4fa);
constexpr Color track = Rgb(0xc4643f);
constexpr Color lane = Rgb(0xf0d8c8);
constexpr Color mast = Rgb(0xc9ced8);
constexpr Color lamp = Rgb(0xfff6d8);
}  // namespace tones

// The stands' fronts stand back from the boards by the width of the track.
constexpr float standX = boardX + 3.5f;
constexpr float standZ = boardZ + 3.5f;
constexpr float wallHeight = 1.5f;
constexpr int rows = 16;
constexpr float tread = 0.85f;
constexpr float rise = 0.48f;
constexpr float seatSpacing = 0.58f;
constexpr float aisleEvery = 14;  // metres along a stand
constexpr float aisleHalf = 0.6f;
constexpr float backWall = 3.2f;
constexpr float roofReach = 9;
constexpr float sectionLength = 31;

constexpr float boardHeight = 0.9f;
constexpr float boardLean = 0.14f;
constexpr float panelLength = 6;

/// Who sits where: mostly the home side's white, red and green, among everyday clothes.
struct Crowd {
    std::vector<Color> shirts;
    float standing;  // share of the rows on their feet
    float scarves;   // share of the fans with a scarf held up
};

constexpr Color white = Rgb(0xf5f5f2);
constexpr Color red = Rgb(0xe0383a);
constexpr Color green = Rgb(0x2f9e4c);

const Crowd homeEnd{{white, white, red, red, green, green, white, red, Rgb(0x1b1f3a)}, 0.6f, 0.14f};
const Crowd sides{{white, red, green, Rgb(0x2a3142), Rgb(0x4a5cb8), Rgb(0x8c94a8), Rgb(0xffd23e), Rgb(0x7ec8f0), white,
                   Rgb(0xe07a3a)},
                  0.1f,
                  0.05f};
const Crowd awayEnd{{Rgb(0x2b6fd6), Rgb(0x2b6fd6), white, Rgb(0xffd23e), Rgb(0x1b1f3a), Rgb(0x8c94a8)}, 0.3f, 0.08f};

constexpr std::array skins{Rgb(0xf1c7a0), Rgb(0xe0a97e), Rgb(0xc98b62), Rgb(0xa86c48), Rgb(0x7d4c34)};
constexpr std::array hair{Rgb(0x2a1d18), Rgb(0x3b2a20), Rgb(0x191618), Rgb(0x5a4030), Rgb(0x8a8a8a)};

template <class List>
Color Pick(Random& random, const List& list) {
    return *(std::begin(list) + random.Index(std::size(list)));
}

/// A face toward −z, the pitch, standing on `bottom` with its lower edge from `left` to `right` along x.
void AddFront(Form& form, float left, float right, float bottom, float top, float z, Color color) {
    AddFace(form, {Vec3{left, bottom, z}, {left, top, z}, {right, top, z}, {right, bottom, z}}, -axis::forward, color);
}

/// A fan on a step, a body and a head in a few faces, seen from the pitch and from above.
void AddFan(Form& form, Random& random, const Crowd& crowd, Vec3 seat, bool standing) {
    const float width = random.Range(0.44f, 0.54f);
    const float height = standing ? random.Range(0.72f, 0.82f) : random.Range(0.42f, 0.5f);
    const float x = seat.x + random.Range(-0.05f, 0.05f);
    const Color shirt = Pick(random, crowd.shirts).Shaded(random.Range(0.9f, 1.05f));
    const float front = seat.z + 0.3f;
    // Those on their feet show their legs under the shirt.
    const float waist = standing ? seat.y + height * 0.4f : seat.y;
    if (standing) AddFront(form, x - width * 0.4f, x + width * 0.4f, seat.y, waist, front + 0.04f, Rgb(0x2a3142));
    AddFront(form, x - width / 2, x + width / 2, waist, seat.y + height, front, shirt);
    AddFlat(form, {x - width / 2, front}, {x + width / 2, front + 0.25f}, seat.y + height, shirt.Shaded(1.12f));

    const float headX = x + random.Range(-0.04f, 0.04f);
    const float neck = seat.y + height + 0.02f;
    AddFront(form, headX - 0.11f, headX + 0.11f, neck, neck + 0.2f, front + 0.05f, Pick(random, skins));
    AddFlat(form, {headX - 0.11f, front + 0.05f}, {headX + 0.11f, front + 0.27f}, neck + 0.2f, Pick(random, hair));

    if (random.Chance(crowd.scarves)) {
        const Color scarf = Pick(random, std::array{red, green, white});
        AddFront(form, x - 0.42f, x + 0.42f, neck + 0.3f, neck + 0.42f, front - 0.05f, scarf);
    }
}

bool InAisle(float x) {
    const float fromAisle = std::abs(x - aisleEvery * std::round(x / aisleEvery));
    return fromAisle < aisleHalf;
}

/// One stand, its front along x at z = 0 from −half to half, rising toward +z. The rows reach out to the diagonals at
/// either end, so that two stands meet there without a gap.
Form Stand(float half, const Crowd& crowd, int seed) {
    Random random(seed);
    Form form;
    const auto reach = [half](float depth) { return half + depth; };

    AddFront(form, -half, half, 0, wallHeight, 0, tones::wall);
    for (int row = 0; row < rows; ++row) {
        const float z = row * tread;
        const float y = wallHeight + row * rise;
        const Color treadColor = row % 2 == 0 ? tones::concrete : tones::concreteDark.Shaded(1.1f);
        AddFace(form,
                {Vec3{-reach(z), y, z},
                 {-reach(z + tread), y, z + tread},
                 {reach(z + tread), y, z + tread},
                 {reach(z), y, z}},
                axis::up, row == 0 ? tones::wallTop : treadColor);
        if (row > 0) {
            AddFront(form, -reach(z), reach(z), y - rise, y, z, row % 2 == 0 ? tones::seat : tones::seatDark);
        }

        const bool rowStands = random.Chance(crowd.standing);
        const float end = reach(z) - 0.7f;
        for (float x = -end; x <= end; x += seatSpacing) {
            if (InAisle(x)) continue;
            const Vec3 seat{x, y, z};
            if (random.Chance(0.1f)) {
                AddFront(form, x - 0.2f, x + 0.2f, y, y + 0.38f, z + 0.6f, tones::seat.Shaded(1.15f));
            } else {
                AddFan(form, random, crowd, seat, rowStands);
            }
        }
        // The edges of the steps down each aisle.
        for (float x = aisleEvery * std::ceil(-end / aisleEvery); x <= end; x += aisleEvery) {
            AddFlat(form, {x - aisleHalf, z}, {x + aisleHalf, z + 0.08f}, y + 0.005f, tones::aisle);
        }
    }

    // The back wall, and the roof that reaches out over the seats.
    const float back = rows * tread;
    const float top = wallHeight + rows * rise;
    AddFront(form, -reach(back), reach(back), top - rise, top + backWall, back, tones::concreteDark);
    const float eave = top + backWall + 2.2f;
    const float edge = back - roofReach;
    AddFace(form,
            {Vec3{-reach(edge), eave, edge},
             {-reach(back), top + backWall, back},
             {reach(back), top + backWall, back},
             {reach(edge), eave, edge}},
            -axis::up, tones::roofUnder);
    AddFront(form, -reach(edge), reach(edge), eave - 0.2f, eave + 0.9f, edge, tones::fascia);
    AddFront(form, -reach(edge), reach(edge), eave + 0.15f, eave + 0.4f, edge - 0.01f, tones::seat);
    AddFlat(form, {-reach(edge), edge}, {reach(edge), back}, eave + 0.9f, tones::fascia.Shaded(0.9f));

    // Banners hung over the front wall.
    for (float x = -half + 9; x < half - 6; x += random.Range(11.0f, 17.0f)) {
        const float length = random.Range(3.5f, 6.0f);
        const std::array<Color, 3> bands =
            random.Chance(0.5f) ? std::array{green, white, red} : std::array{Pick(random, crowd.shirts), white, white};
        for (int band = 0; band < 3; ++band) {
            const float upper = wallHeight - 0.1f - band * 0.32f;
            AddFront(form, x, x + length, upper - 0.32f, upper, -0.02f, bands[band]);
        }
    }
    return form;
}

/// A corner of a face being cut: one of the stand's own vertices, or a new one where an edge crosses a cut.
struct Corner {
    Vec3 position;
    Color color;
    int original = -1;
};

/// What of a convex face lies on the `keep` side (+1 beyond, −1 short of it) of the cut across x at `cut`, in the same
/// order round it. A point where an edge crosses is found from the edge's end with the lesser x, so that the faces on
/// either side of the cut meet in the very same point and no seam opens.
std::vector<Corner> CutAt(const std::vector<Corner>& face, float cut, float keep) {
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Corner& here = face[i];
        const Corner& next = face[(i + 1) % face.size()];
        const float side = (here.position.x - cut) * keep;
        const float nextSide = (next.position.x - cut) * keep;
        if (side >= 0) kept.push_back(here);
        if ((side > 0 && nextSide < 0) || (side < 0 && nextSide > 0)) {
            const Corner& low = here.position.x < next.position.x ? here : next;
            const Corner& high = here.position.x < next.position.x ? next : here;
            const float share = (cut - low.position.x) / (high.position.x - low.position.x);
            Vec3 position = Lerp(low.position, high.position, share);
            position.x = cut;
            kept.push_back({position, Lerp(low.color, high.color, share)});
        }
    }
    return kept;
}

/// The part of a stand from `from` to `to` along x. The long faces (the treads, the rows' fronts, the back wall and
/// the roof) are cut at both ends, so that the piece reaches no further than its own length: one long triangle would
/// otherwise have it drawn whenever any of the stand is in view.
Form Slice(const Form& stand, float from, float to) {
    Form piece;
    std::vector<int> copies(stand.vertices.size(), -1);
    const auto copyOf = [&](const Corner& corner) {
        if (corner.original < 0) return piece.AddVertex(corner.position, corner.color);
        int& copy = copies[static_cast<std::size_t>(corner.original)];
        if (copy < 0) copy = piece.AddVertex(corner.position, corner.color);
        return copy;
    };
    for (const Form::Triangle& triangle : stand.triangles) {
        std::vector<Corner> face;
        for (const int index : triangle) {
            const Form::Vertex& vertex = stand.vertices[static_cast<std::size_t>(index)];
            face.push_back({vertex.position, vertex.color, index});
        }
        const auto [lowest, highest] =
            std::ranges::minmax(face, {}, [](const Corner& corner) { return corner.position.x; });
        const float low = lowest.position.x;
        const float high = highest.position.x;
        // A face square to x belongs to the piece that holds it; any other to each piece it reaches into.
        const bool inside = low == high ? low >= from && low < to : high > from && low < to;
        if (!inside) continue;
        if (low < from) face = CutAt(face, from, 1);
        if (high > to) face = CutAt(face, to, -1);
        if (face.size() < 3) continue;
        const int first = copyOf(face[0]);
        for (std::size_t i = 2; i < face.size(); ++i) {
            piece.triangles.push_back({first, copyOf(face[i - 1]), copyOf(face[i])});
        }
    }
    return piece;
}

/// The stand in pieces along its length, placed round the pitch.
void AddPieces(std::vector<Form>& pieces, const Form& stand, float half, Vec3 at, float yaw) {
    for (float from = -half - rows * tread - 1; from < half + rows * tread; from += sectionLength) {
        const Form piece = Slice(stand, from, from + sectionLength);
        if (!piece.triangles.empty()) pieces.push_back(piece.At(at, yaw));
    }
}

/// A run of boards from `from` to `to` facing `inward`, in panels of the sponsors' colours.
void AddBoardRun(Form& form, Vec3 from, Vec3 to, Vec3 inward, Random& random) {
    static constexpr std::array<std::array<Color, 3>, 6> designs{{
        {Rgb(0x2c3a86), Rgb(0xffd23e), white},
        {Rgb(0x45c24c), Rgb(0x2e8a36), white},
        {Rgb(0xef4444), Rgb(0xb82828), Rgb(0xffd23e)},
        {white, Rgb(0x4a5cb8), Rgb(0xef4444)},
        {Rgb(0x1b1f3a), Rgb(0x7ec8f0), white},
        {Rgb(0xffd23e), Rgb(0xe07a3a), Rgb(0x1b1f3a)},
    }};
    const float length = Length(to - from);
    const Vec3 along = (to - from) / length;
    const Vec3 lean = -inward * boardLean + axis::up * boardHeight;
    const int panels = std::max(1, static_cast<int>(std::round(length / panelLength)));
    const int offset = random.Index(designs.size());
    for (int i = 0; i < panels; ++i) {
        const std::array<Color, 3>& design = designs[static_cast<std::size_t>(i + offset) % designs.size()];
        const Vec3 a = from + along * (length * i / panels);
        const Vec3 b = from + along * (length * (i + 1) / panels);
        const auto band = [&](float low, float high, float inset, float lift, Color color) {
            const Vec3 in = along * inset + inward * (0.004f * lift);
            AddFace(
                form,
                {a + in + lean * low, a + in + lean * high, b - along * inset + inward * (0.004f * lift) + lean * high,
                 b - along * inset + inward * (0.004f * lift) + lean * low},
                Normalized(inward * boardHeight + axis::up * boardLean), color);
        };
        band(0, 1, 0, 0, design[0]);
        band(0.08f, 0.24f, 0.05f, 1, design[1]);
        // A mark of no one's, a bright block of its own colour on each panel.
        const float mark = length / panels;
        band(0.4f, 0.82f, mark * 0.3f, 1, design[2]);
        band(0.5f, 0.72f, mark * 0.36f, 2, design[0]);
        // The top, and the back that the stands look at.
        AddFace(form, {a + lean, a + lean - inward * 0.08f, b + lean - inward * 0.08f, b + lean}, axis::up,
                Rgb(0x1b1f3a));
        AddFace(form, {a - inward * 0.08f, a + lean - inward * 0.08f, b + lean - inward * 0.08f, b - inward * 0.08f},
                -inward, Rgb(0x3a4270));
    }
}

}  // namespace

Form Boards() {
    Random random(41);
    Form form;
    const Vec3 corners[] = {{-boardX, 0, -boardZ}, {boardX, 0, -boardZ}, {boardX, 0, boardZ}, {-boardX, 0, boardZ}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 from = corners[i];
        const Vec3 to = corners[(i + 1) % 4];
        const Vec3 middle = (from + to) / 2.0f;
        AddBoardRun(form, from, to, Normalized(-middle), random);
    }
    return form;
}

Form Track() {
    Form form;
    const Vec2 inner{boardX, boardZ};
    const Vec2 outer{standX, standZ};
    AddFlat(form, {-outer.x, -outer.y}, {outer.x, -inner.y}, 0, tones::track);
    AddFlat(form, {-outer.x, inner.y}, {outer.x, outer.y}, 0, tones::track);
    AddFlat(form, {-outer.x, -inner.y}, {-inner.x, inner.y}, 0, tones::track);
    AddFlat(form, {inner.x, -inner.y}, {outer.x, inner.y}, 0, tones::track);
    // Two lanes' lines, a little over the track.
    for (const float gap : {1.2f, 2.4f}) {
        const Vec2 in = inner + Vec2{gap};
        for (const float side : {-1.0f, 1.0f}) {
            AddFlat(form, {-in.x, side * in.y - 0.04f}, {in.x, side * in.y + 0.04f}, 0.012f, tones::lane);
            AddFlat(form, {side * in.x - 0.04f, -in.y}, {side * in.x + 0.04f, in.y}, 0.012f, tones::lane);
        }
    }
    return form;
}

std::vector<Form> Stands() {
    std::vector<Form> pieces;
    AddPieces(pieces, Stand(standX, homeEnd, 1), standX, {0, 0, standZ}, 0);
    AddPieces(pieces, Stand(standX, awayEnd, 2), standX, {0, 0, -standZ}, 180);
    AddPieces(pieces, Stand(standZ, sides, 3), standZ, {standX, 0, 0}, 90);
    AddPieces(pieces, Stand(standZ, sides, 4), standZ, {-standX, 0, 0}, -90);
    return pieces;
}

Form Floodlights() {
    constexpr float height = 38;
    Form one = forms::Limb({0, 0, 0}, {0, height, 0}, 0.9f, 0.45f, 6).Painted(tones::mast);
    Form head = forms::Box({7, 4, 0.6f}).Painted(tones::mast.Shaded(0.85f));
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 3; ++row) {
            head += forms::Box({1.1f, 1, 0.1f})
                        .Painted(tones::lamp)
                        .At({-2.8f + 1.4f * column, -1.25f + 1.25f * row, -0.33f});
        }
    }
    one += head.Turned(20, 0, 0).At({0, height + 1.5f, 0});
    Form all;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            const Vec3 at{x * (standX + 22), 0, z * (standZ + 22)};
            // Each faces the centre spot.
            all += one.At(at, std::atan2(-at.x, -at.z) * 180 / 3.14159265f);
        }
    }
    return all;
}

}  // namespace stadium_stands
