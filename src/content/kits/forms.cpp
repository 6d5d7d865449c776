/*
 * Makes the basic shapes, nearly all by laying loops of vertices and bridging neighbouring loops
 * with triangles. Box, Block and the lathed shapes become rings for Loft, limbs and beams become
 * rings for Tube, and both end in Skin, which also closes the ends. Outlines take another way:
 * they are wound in one direction and filled by clipping ears, so they may be concave. Rocks start
 * from an icosahedron that is subdivided and warped. Winding decides which side is outside, so
 * loops must keep their order and run from the lower end to the upper.
 */
#include "content/kits/forms.h"

#include <map>
#include <numeric>
#include <utility>

namespace forms {
namespace {

/// The vertices around one cross-section, in the order of rising yaw; a single one for a point.
using Loop = std::vector<int>;

void Bridge(Form& form, const Loop& lower, const Loop& upper) {
    // The loops must have equal lengths, or one of them a single vertex, which the modulo repeats
    // to make a fan. An empty loop would divide by zero.
    const std::size_t sides = std::max(lower.size(), upper.size());
    const auto add = [&](int a, int b, int c) {
        const auto at = [&](int index) { return form.vertices[index].position; };
        // Compares positions, not indices. This drops the empty half of a quad at a point, and
        // also everything between two rings in one place, which is how a sharp colour edge is
        // made.
        if (at(a) != at(b) && at(b) != at(c) && at(c) != at(a)) form.triangles.push_back({a, b, c});
    };
    for (std::size_t i = 0; i < sides; ++i) {
        add(lower[i % lower.size()], lower[(i + 1) % lower.size()], upper[(i + 1) % upper.size()]);
        add(lower[i % lower.size()], upper[(i + 1) % upper.size()], upper[i % upper.size()]);
    }
}

/// Bridges convex loops from the first to the last, and shuts both ends.
void Skin(Form& form, const std::vector<Loop>& loops) {
    if (loops.empty()) return;
    for (std::size_t i = 1; i < loops.size(); ++i) Bridge(form, loops[i - 1], loops[i]);
    const Loop& bottom = loops.front();
    const Loop& top = loops.back();
    // Fans out from the first vertex, which is right for convex loops only. The bottom runs the
    // other way so that it faces down, and a single point gets no cap.
    for (std::size_t i = 2; i < bottom.size(); ++i) form.triangles.push_back({bottom[0], bottom[i], bottom[i - 1]});
    for (std::size_t i = 2; i < top.size(); ++i) form.triangles.push_back({top[0], top[i - 1], top[i]});
}

Loop AddRing(Form& form, const Ring& ring, int sides, Quat tilt = {}) {
    // Radii reach the middle of the sides, not the corners. With 4 sides the factor is 1.414,
    // which puts the corners exactly at the half size of a box; with 6 it is about 1.155.
    const float toCorner = 1 / std::cos(pi / sides);
    // Both radii must be exactly zero for the ring to shrink to a single vertex.
    Loop loop(ring.radii == Vec2{} ? 1 : sides);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // The half step turns a flat side, not a corner, toward yaw 0.
        const Vec3 offset = DirectionOfYaw(360 * (i + 0.5f) / sides) * Vec3{ring.radii.x, 0, ring.radii.y} * toCorner;
        loop[i] = form.AddVertex(ring.center + tilt * offset, ring.color);
        form.vertices.back().bones = ring.bones;
    }
    return loop;
}

/// A level rectangle whose corners are cut off by `cut`.
Loop AddCutRectangle(Form& form, Vec2 half, float cut, float height) {
    Loop loop;
    for (const Vec2& sign : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
        const auto add = [&](Vec2 inset) {
            const Vec2 corner = (half - inset) * sign;
            return form.AddVertex({corner.x, height, corner.y});
        };
        // The cut side alternates from corner to corner so that the eight vertices follow rising
        // yaw, as Bridge expects.
        const Vec2 firstInset = sign.x == sign.y ? Vec2{cut, 0} : Vec2{0, cut};
        loop.push_back(add(firstInset));
        // Without a cut, the same index is entered twice. The loop keeps eight entries and so
        // still matches a cut rectangle when the two are bridged.
        loop.push_back(cut > 0 ? add(Vec2{cut} - firstInset) : loop.back());
    }
    return loop;
}

// Twice the signed area of the triangle, positive when it turns from +x toward +y: (0, 0), (1, 0),
// (0, 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The outline in the order in which it turns from +x toward +y.
std::vector<Vec2> Wound(std::vector<Vec2> outline) {
    float area = 0;
    // The signed areas of the fan add up correctly for concave outlines too, as the parts outside
    // cancel.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

/// Fills a wound outline by clipping one ear after another.
std::vector<Form::Triangle> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto isEar = [&](int a, int b, int c) {
        const auto isInside = [&](int p) {
            return p != a && p != b && p != c && Turn(outline[a], outline[b], outline[p]) >= 0 &&
                   Turn(outline[b], outline[c], outline[p]) >= 0 && Turn(outline[c], outline[a], outline[p]) >= 0;
        };
        // An ear must bulge outward and hold no other remaining corner, not even on its edge.
        return Turn(outline[a], outline[b], outline[c]) > 0 && std::none_of(left.begin(), left.end(), isInside);
    };

    std::vector<Form::Triangle> triangles;
    // Starts over after each clipped ear, since its neighbours may have become ears. If a full
    // pass finds none, the loop ends, so an outline that crosses itself may stay partly unfilled
    // but cannot hang.
    for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
        const Form::Triangle ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        if (isEar(ear[0], ear[1], ear[2])) {
            triangles.push_back(ear);
            std::erase(left, ear[1]);
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

/// Where a corner of a wound outline goes when every edge moves inward by `distance`.
Vec2 InsetCorner(const std::vector<Vec2>& outline, std::size_t index, float distance) {
    const auto inward = [](Vec2 edge) { return Normalized(Vec2{-edge.y, edge.x}); };
    const Vec2& corner = outline[index];
    const Vec2 before = inward(corner - outline[(index + outline.size() - 1) % outline.size()]);
    const Vec2 after = inward(outline[(index + 1) % outline.size()] - corner);
    // At a right angle the normals add up to (1, 1) in size and the divisor is 1, so both edges
    // move by the full distance. The floor of 0.3 keeps very sharp corners from shooting far
    // inward.
    return corner + (before + after) * (distance / std::max(1 + Dot(before, after), 0.3f));
}

Form Subdivided(Form form) {
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        // The ordered pair makes both faces along an edge find the same middle vertex, whichever
        // way they run along it.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b));
        // Middles start white and without bones, so subdivide before painting or binding.
        if (isNew) entry->second = form.AddVertex((form.vertices[a].position + form.vertices[b].position) / 2.0f);
        return entry->second;
    };
    // The old triangles are taken out first, as the loop fills the same list with four for each
    // one.
    for (const auto [a, b, c] : std::exchange(form.triangles, {})) {
        const int ab = middle(a, b);
        const int bc = middle(b, c);
        const int ca = middle(c, a);
        form.triangles.insert(form.triangles.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    return form;
}

Form Icosahedron() {
    Form form;
    const auto addBelt = [&](float height, float firstYaw) {
        Loop belt;
        for (int i = 0; i < 5; ++i)
            belt.push_back(form.AddVertex(DirectionOfYaw(firstYaw + 72 * i) + axis::up * height));
        return belt;
    };
    // The belts are staggered by 36 degrees in the direction in which Bridge draws its diagonals;
    // swapping the yaws would give long, crossing slivers. A height of 0.5 at radius 1 makes the
    // solid regular once it is normalised.
    Skin(form, {{form.AddVertex(-axis::up)}, addBelt(-0.5f, 36), addBelt(0.5f, 0), {form.AddVertex(axis::up)}});
    return form;
}

/// The way a path runs at one of its rings, halfway between its neighbours that lie elsewhere.
Vec3 HeadingAt(const std::vector<Ring>& rings, std::size_t index) {
    const Vec3 here = rings[index].center;
    Vec3 arriving;
    Vec3 leaving;
    // Rings in the same place give no direction and are skipped, so doubled rings for a colour
    // edge do not upset the path. At either end one of the two directions stays zero and the other
    // decides.
    for (std::size_t i = index; i-- > 0 && arriving == Vec3{};) arriving = Normalized(here - rings[i].center);
    for (std::size_t i = index; i < rings.size() && leaving == Vec3{}; ++i)
        leaving = Normalized(rings[i].center - here);
    return Normalized(arriving + leaving);
}

}  // namespace

// Centred on the origin, unlike Block, which stands on y = 0.
Form Box(Vec3 size) {
    const Vec2 half{size.x / 2, size.z / 2};
    return Loft({{{0, -size.y / 2, 0}, half}, {{0, size.y / 2, 0}, half}}, 4);
}

Form BevelledBox(Vec3 size, float bevel) {
    const Vec2 half{size.x / 2, size.z / 2};
    const float top = size.y / 2;
    Form form;
    // With a height of 1 and a bevel of 0.1 the levels are -0.5, -0.4, 0.4 and 0.5.
    Skin(form, {AddCutRectangle(form, half - bevel, 0, -top), AddCutRectangle(form, half, bevel, bevel - top),
                AddCutRectangle(form, half, bevel, top - bevel), AddCutRectangle(form, half - bevel, 0, top)});
    // The end rectangles list each corner twice, so four of the six triangles in each cap have a
    // repeated corner and are removed here.
    std::erase_if(form.triangles, [](const Form::Triangle& t) { return t[0] == t[1] || t[1] == t[2] || t[2] == t[0]; });
    return form;
}

Form Sphere(float radius, int sides, int bands) {
    std::vector<ProfilePoint> profile{{0, -radius}};
    for (int i = 1; i < bands; ++i) {
        // The poles are written out apart from this loop because the sine of pi is not exactly
        // zero in floats, and they must be exact to become single vertices.
        profile.push_back({radius * std::sin(pi * i / bands), -radius * std::cos(pi * i / bands)});
    }
    profile.push_back({0, radius});
    return Lathe(profile, sides);
}

Form Geode(float radius, int detail) {
    Form ball = Icosahedron().Warped(Normalized<3>);
    // Pushing the new vertices out to the sphere after each step keeps the faces even. The count
    // goes from 20 to 80 to 320.
    for (int i = 0; i < detail; ++i) ball = Subdivided(std::move(ball)).Warped(Normalized<3>);
    return ball.Scaled(radius);
}

Form Extrusion(const std::vector<Vec2>& outline, float depth, float bevel) {
    const std::vector<Vec2> wound = Wound(outline);
    Form form;
    const auto addLoop = [&](float z, float inset) {
        Loop loop;
        for (std::size_t i = 0; i < wound.size(); ++i)
            loop.push_back(form.AddVertex({InsetCorner(wound, i, inset), z}));
        return loop;
    };
    std::vector<Loop> loops{addLoop(-depth / 2, bevel)};
    // A bevel adds two full-sized loops between the inset ends: depth 0.75 and bevel 0.07 give z =
    // -0.375, -0.305, 0.305 and 0.375. The bevel must stay below half the depth, or the loops pass
    // each other.
    if (bevel > 0) loops.insert(loops.end(), {addLoop(bevel - depth / 2, 0), addLoop(depth / 2 - bevel, 0)});
    loops.push_back(addLoop(depth / 2, bevel));

    for (std::size_t i = 1; i < loops.size(); ++i) Bridge(form, loops[i - 1], loops[i]);
    // One filling serves both ends, as every loop keeps the order of the outline. The end toward
    // -z is reversed to face outward.
    for (const auto [a, b, c] : Triangulate(wound)) {
        form.triangles.push_back({loops.front()[a], loops.front()[c], loops.front()[b]});
        form.triangles.push_back({loops.back()[a], loops.back()[b], loops.back()[c]});
    }
    return form;
}

Form Block(Vec3 size, float bevel) {
    const Vec2 half{size.x / 2, size.z / 2};
    // The bevel narrows the top alone; the bottom keeps its full size on the ground.
    return Loft({{{}, half}, {{0, size.y - bevel, 0}, half}, {{0, size.y, 0}, half - bevel}}, 4);
}

Form Cylinder(float radius, float height, int sides) {
    return Lathe({{radius, 0}, {radius, height}}, sides);
}

Form Cone(float radius, float height, int sides) {
    return Lathe({{radius, 0}, {0, height}}, sides);
}

// The profile must climb from bottom to top, or the faces point inward. Repeating a point with
// another colour gives a sharp edge between the colours.
Form Lathe(const std::vector<ProfilePoint>& profile, int sides) {
    std::vector<Ring> rings;
    for (const ProfilePoint& point : profile) rings.push_back({{0, point.height, 0}, Vec2{point.radius}, point.color});
    return Loft(rings, sides);
}

Form Rock(Vec3 size, int seed, int detail) {
    // The clamp in the chain below leaves heights from -0.05 to 1.25, which this 0.72 turns into
    // about -0.04 to 0.9 of the size, so the base sits slightly under the ground.
    const Vec3 radii{size.x / 2, size.y * 0.72f, size.z / 2};
    // The order matters: clamping flattens the bottom, and only then do its faces point straight
    // down and get dropped. The roughness falls from 0.2 to 0.125 between detail 0 and 1, as the
    // faces grow smaller.
    return Geode(1, detail)
        .Turned(37.0f * seed, 61.0f * seed, 20)
        .Roughened(0.2f / (1 + 0.6f * detail), seed)
        .Warped([&](Vec3 point) { return Vec3{point.x, Clamp(point.y, -0.45f, 0.85f) + 0.4f, point.z} * radii; })
        .WithoutUnderside();
}

Form Patch(const std::vector<Vec2>& outline) {
    const std::vector<Vec2> wound = Wound(outline);
    Form form;
    for (const Vec2& point : wound) form.AddVertex({point.x, 0, point.y});
    // The outline's y becomes z, which reverses the winding, so two corners are swapped to face
    // the patch upward.
    for (const auto [a, b, c] : Triangulate(wound)) form.triangles.push_back({a, c, b});
    return form;
}

Form Rectangle(Vec2 half) {
    return Patch({half, {half.x, -half.y}, -half, {-half.x, half.y}});
}

Form Loft(const std::vector<Ring>& rings, int sides) {
    Form form;
    std::vector<Loop> loops;
    for (const Ring& ring : rings) loops.push_back(AddRing(form, ring, sides));
    Skin(form, loops);
    return form;
}

Form Tube(const std::vector<Ring>& rings, int sides, Vec3 front) {
    Form form;
    std::vector<Loop> loops;
    Quat tilt;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const Vec3 heading = HeadingAt(rings, i);
        if (i == 0) {
            // Keeps the part of the front that is square to the path. If the front runs along the
            // path nothing is left, and the first ring takes the plain turn from up to the heading
            // instead.
            const Vec3 squareFront = Normalized(front - heading * Dot(front, heading));
            tilt = squareFront == Vec3{} ? FromToRotation(axis::up, heading) : LookRotation(squareFront, heading);
        }
        tilt = FromToRotation(tilt * axis::up, heading) * tilt;  // the least turn from ring to ring, so none twists
        loops.push_back(AddRing(form, rings[i], sides, tilt));
    }
    Skin(form, loops);
    return form;
}

Form Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    return Tube({{from, Vec2{fromRadius}}, {to, Vec2{toRadius}}}, sides);
}

Form Beam(Vec3 from, Vec3 to, float thickness) {
    // Within about 26 degrees of upright, up is too close to the beam's own direction to serve as
    // its front, so forward takes over.
    const bool isUpright = std::abs(Normalized(to - from).y) > 0.9f;
    return Tube({{from, Vec2{thickness / 2}}, {to, Vec2{thickness / 2}}}, 4, isUpright ? axis::forward : axis::up);
}

Form Sheet(int columns, int rows, const std::function<Vec3(int, int)>& point) {
    Form form;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const int corner = form.AddVertex(point(column, row));
            // The vertex just below in the previous row. With 6 columns a row holds 7, so corner 8
            // has 1 below it, and the quad is 0, 7, 8, 1. With columns along +x and rows along +y
            // it faces -z.
            const int before = corner - columns - 1;
            if (row > 0 && column > 0) form.AddQuad(before - 1, corner - 1, corner, before);
        }
    }
    return form;
}

}  // namespace forms
