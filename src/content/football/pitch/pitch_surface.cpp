/*
 * Builds the pitch's geometry from constants, in metres: the grass sheet, the chalk markings, the
 * corner flags and the net of one goal. Here x runs across the pitch, z along it, and the grass
 * lies at y = 0. The public functions share no state and may run in any order, each returning a
 * form of its own. Markings hands one form down through small helpers that append to it, while Net
 * gathers its cords and its frame apart because only the cords need doubling.
 */
#include "content/football/pitch/pitch_surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/football/pitch/stadium_faces.h"
#include "content/kits/forms.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"

using namespace stadium_faces;

namespace pitch_surface {
namespace {

constexpr Color lightStripe = Rgb(0x62b447);
constexpr Color darkStripe = Rgb(0x4a9a3c);
constexpr Color worn = Rgb(0xa8b85a);  // the goalmouths, trodden to earth at the edges
constexpr Color chalk = Rgb(0xf6f8ef);
constexpr Color netWhite = Rgb(0xf2f4f6);

constexpr float stripeLength = 5.25f;  // twenty stripes over the pitch, meeting on the halfway line
constexpr float cellWidth = 3;
constexpr float lineWidth = 0.12f;
constexpr float lineHeight = 0.012f;  // far enough over the grass at the far end of the view, well under the aim's line

// The markings of a pitch, in metres
constexpr float centreRadius = 9.15f;
constexpr float penaltyDepth = 16.5f;
constexpr float penaltyHalfWidth = 20.16f;
constexpr float goalAreaDepth = 5.5f;
constexpr float goalAreaHalfWidth = 9.16f;
constexpr float penaltySpot = 11;
constexpr float cornerRadius = 1;
constexpr float spotRadius = 0.2f;

constexpr float netDepth = 1.5f;
constexpr float netSag = 0.12f;
constexpr float mesh = 0.2f;  // between the net's cords
constexpr float cord = 0.02f;

// The stripe's index, negative for z below 0. Rounding down matters: truncation would give 0 on
// both sides of the halfway line and merge two stripes into one.
float Stripe(float z) {
    return std::floor(z / stripeLength);
}

/// The mown stripes, each a shade of its own, with the wear of the goalmouths and the centre.
Color TurfColor(Vec3 centre) {
    // An odd negative index leaves −1 rather than 1, so the test compares with 0.
    Color color = static_cast<int>(Stripe(centre.z)) % 2 == 0 ? lightStripe : darkStripe;
    // The product confines the wear to where both terms are high: full within 3 m of the middle
    // and beyond |z| = 51, gone past |x| = 14 or short of |z| = 43.5.
    const float goalmouth =
        SmoothStep(14, 3, std::abs(centre.x)) * SmoothStep(halfLength - 9, halfLength - 1.5f, std::abs(centre.z));
    const float patches = PerlinNoise(centre.x / 13 + 4.1f, centre.z / 13 - 2.3f) - 0.5f;
    // Only noise above 0.5 adds wear, while the shade below follows it both ways.
    color = Lerp(color, worn, 0.45f * goalmouth + std::max(0.0f, patches) * 0.18f);
    const float grain = std::sin(centre.x * 12.9f + centre.z * 78.2f);
    return color.Shaded(1 + 0.035f * grain + 0.06f * patches);
}

// Angles start at +z and turn toward +x, so 90° points along +x. The division by 18 makes each
// segment about 0.31 m long: the centre circle gets 9.15 × 360 / 18 = 183, a corner 5.
void AddArc(Form& form, Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    const int segments = std::max(4, static_cast<int>(std::ceil(radius * std::abs(toDegrees - fromDegrees) / 18)));
    const float inner = radius - lineWidth / 2;
    const float outer = radius + lineWidth / 2;
    for (int i = 0; i < segments; ++i) {
        const auto at = [&](int step, float r) {
            const float angle =
                Lerp(fromDegrees, toDegrees, static_cast<float>(step) / segments) * std::numbers::pi_v<float> / 180;
            return Vec3{centre.x + r * std::sin(angle), lineHeight, centre.y + r * std::cos(angle)};
        };
        AddFace(form, {at(i, inner), at(i, outer), at(i + 1, outer), at(i + 1, inner)}, axis::up, chalk);
    }
}

// Only for lines along x or z, as a slanting one would fill its whole bounding box. The ends may
// come in either order, and growing by half a width on every side closes the corners where two
// lines meet.
void AddLine(Form& form, Vec2 from, Vec2 to) {
    const Vec2 low = glm::min(from, to) - Vec2{lineWidth / 2};
    const Vec2 high = glm::max(from, to) + Vec2{lineWidth / 2};
    AddFlat(form, low, high, lineHeight, chalk);
}

void AddSpot(Form& form, Vec2 at) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        const float angle = i * std::numbers::pi_v<float> / 5;
        outline.push_back(at + spotRadius * Vec2{std::cos(angle), std::sin(angle)});
    }
    form += forms::Patch(outline).Painted(chalk).At({0, lineHeight, 0});
}

/// The box, the goal area, the spot and the arc at the end that lies toward `side` (+1 or −1).
void AddEnd(Form& form, float side) {
    const float line = side * halfLength;
    const float box = side * (halfLength - penaltyDepth);
    const float area = side * (halfLength - goalAreaDepth);
    // At the −z end the box's edge has the greater z, which AddLine sorts out.
    AddLine(form, {-penaltyHalfWidth, box}, {penaltyHalfWidth, box});
    AddLine(form, {-penaltyHalfWidth, box}, {-penaltyHalfWidth, line});
    AddLine(form, {penaltyHalfWidth, box}, {penaltyHalfWidth, line});
    AddLine(form, {-goalAreaHalfWidth, area}, {goalAreaHalfWidth, area});
    AddLine(form, {-goalAreaHalfWidth, area}, {-goalAreaHalfWidth, line});
    AddLine(form, {goalAreaHalfWidth, area}, {goalAreaHalfWidth, line});

    const Vec2 spot{0, side * (halfLength - penaltySpot)};
    AddSpot(form, spot);
    // The arc outside the box: where the circle round the spot lies farther out than the box's edge.
    const float halfAngle = std::acos((penaltyDepth - penaltySpot) / centreRadius) * 180 / std::numbers::pi_v<float>;
    // The arc points away from the goal. With acos(5.5 / 9.15) ≈ 53° to each side, the +z end's
    // runs from 127° to 233° and meets the box's edge at z = 41.5 − 5.5 = 36.
    const float away = side > 0 ? 180 : 0;
    AddArc(form, spot, centreRadius, away - halfAngle, away + halfAngle);

    for (const float x : {-halfWidth, halfWidth}) {
        // Each start is chosen so that the quarter turn stays inside the pitch: at +x, +z it goes
        // from 180° (−z) to 270° (−x).
        const float start = x > 0 ? (side > 0 ? 180 : 270) : (side > 0 ? 90 : 0);
        AddArc(form, {x, line}, cornerRadius, start, start + 90);
    }
}

}  // namespace

Form Turf() {
    std::vector<float> columns;
    // Stopping half a metre short avoids a sliver before the exact edge: the last step is 36, then
    // 39 is added.
    for (float x = -boardX; x < boardX - 0.5f; x += cellWidth) columns.push_back(x);
    columns.push_back(boardX);
    // Rows break on every stripe's edge and halfway along it.
    std::vector<float> rows{-boardZ};
    // Starts at or before the grass's edge, here −60.375, which is skipped; −57.75 is the first
    // row kept.
    for (float z = (Stripe(-boardZ) + 0.5f) * stripeLength; z < boardZ - 0.5f; z += stripeLength / 2) {
        if (z > -boardZ + 0.5f) rows.push_back(z);
    }
    rows.push_back(boardZ);

    const Form sheet = forms::Sheet(static_cast<int>(columns.size()) - 1, static_cast<int>(rows.size()) - 1,
                                    [&](int column, int row) { return Vec3{columns[column], 0, rows[row]}; });
    // One colour a face, taken at its centre. This gives crisp stripes only because no face
    // crosses a stripe's edge.
    return sheet.FacesPainted([](const Form::Face& face, Color) { return TurfColor(face.center); });
}

// Pieces overlap at one height where lines cross, which goes unseen as long as all share the same
// chalk.
Form Markings() {
    Form form;
    for (const float x : {-halfWidth, halfWidth}) AddLine(form, {x, -halfLength}, {x, halfLength});
    for (const float z : {-halfLength, 0.0f, halfLength}) AddLine(form, {-halfWidth, z}, {halfWidth, z});
    AddArc(form, {}, centreRadius, 0, 360);
    AddSpot(form, {});
    AddEnd(form, 1);
    AddEnd(form, -1);
    return form;
}

Form CornerFlags() {
    constexpr float height = 1.5f;
    const Form pole = forms::Cylinder(0.025f, height, 5).Painted(Rgb(0xf4f4f4), Rgb(0xffffff));
    Form flag;
    const int a = flag.AddVertex({0, height, 0}, Rgb(0xffd23e));
    const int b = flag.AddVertex({0, height - 0.36f, 0}, Rgb(0xffd23e));
    const int c = flag.AddVertex({0.3f, height - 0.2f, 0.3f}, Rgb(0xef4444));
    flag.triangles.push_back({a, c, b});
    // The flag is a single triangle, so it needs its back added to show from both sides.
    const Form one = pole + flag.TwoSided();
    Form all;
    for (const float x : {-halfWidth, halfWidth}) {
        for (const float z : {-halfLength, halfLength}) all += one.At({x, 0, z}, x > 0 ? (z > 0 ? 0 : 90) : 270);
    }
    return all;
}

Form Net() {
    // The z of the back net at a height: 54 at the ground and the crossbar, 53.88 halfway up.
    // Cords that end at the back use it so that they meet it.
    const auto back = [](float y) {
        return halfLength + netDepth -
               netSag * std::sin(std::clamp(y / goalHeight, 0.0f, 1.0f) * std::numbers::pi_v<float>);
    };
    Form net;
    constexpr int heightSteps = 8;
    // The back, in cords that run up and across.
    for (float x = -goalHalfWidth; x <= goalHalfWidth + 0.01f; x += mesh) {
        // Short pieces let the upright cords follow the curve; those across keep one height and
        // can be straight.
        for (int i = 0; i < heightSteps; ++i) {
            const float y0 = goalHeight * i / heightSteps;
            const float y1 = goalHeight * (i + 1) / heightSteps;
            AddStrip(net, {x, y0, back(y0)}, {x, y1, back(y1)}, cord, -axis::forward, netWhite);
        }
    }
    for (float y = mesh; y < goalHeight; y += mesh) {
        AddStrip(net, {-goalHalfWidth, y, back(y)}, {goalHalfWidth, y, back(y)}, cord, -axis::forward, netWhite);
    }
    // The sides, square to the goal line, and the roof.
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * goalHalfWidth;
        for (float z = halfLength + mesh; z < halfLength + netDepth - 0.05f; z += mesh) {
            // Only the last cord, at z = 53.9, is affected: its top is drawn in to 53.88.
            AddStrip(net, {x, 0, z}, {x, goalHeight, std::min(z, back(goalHeight / 2))}, cord, axis::right, netWhite);
        }
        // The same heights as the back's cords, so the two meet at the corner.
        for (float y = mesh; y < goalHeight; y += mesh) {
            AddStrip(net, {x, y, halfLength}, {x, y, back(y)}, cord, axis::right, netWhite);
        }
    }
    // These continue the back's upright cords over the top, since both step from the same edge.
    for (float x = -goalHalfWidth + mesh; x < goalHalfWidth; x += mesh) {
        AddStrip(net, {x, goalHeight, halfLength}, {x, goalHeight, back(goalHeight)}, cord, axis::up, netWhite);
    }
    for (float z = halfLength + mesh; z <= halfLength + netDepth + 0.01f; z += mesh) {
        AddStrip(net, {-goalHalfWidth, goalHeight, z}, {goalHalfWidth, goalHeight, z}, cord, axis::up, netWhite);
    }

    // The frame that holds it: stanchions at the back corners and bars along the ground.
    const float rear = halfLength + netDepth;
    Form frame;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (goalHalfWidth + 0.03f);
        frame += forms::Beam({x, 0, rear}, {x, goalHeight, rear}, 0.05f);
        frame += forms::Beam({x, 0.02f, halfLength + 0.06f}, {x, 0.02f, rear}, 0.04f);
        frame += forms::Beam({x, goalHeight, halfLength + 0.06f}, {x, goalHeight, rear}, 0.05f);
    }
    frame += forms::Beam({-goalHalfWidth, 0.02f, rear}, {goalHalfWidth, 0.02f, rear}, 0.04f);
    frame += forms::Beam({-goalHalfWidth, goalHeight, rear}, {goalHalfWidth, goalHeight, rear}, 0.05f);
    // Each strip faces one way, even on the two sides, which both face +x, so the net is doubled
    // to show from in front and behind.
    return net.TwoSided() + frame.Painted(Rgb(0xdfe3e8));
}

}  // namespace pitch_surface
