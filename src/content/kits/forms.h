#pragma once

#include "content/kits/form.h"

/// The primitives of the mesh kit. Sizes are metres.
namespace forms {

/// A cross-section of a loft or a tube. With no radius it is a point; two in one place give a sharp change of colour.
struct Ring {
    Vec3 center;
    Vec2 radii;  // from the centre to the flat sides: across, and from front to back
    Color color;
    BoneBlend bones;
};

/// A point on the outline of a lathed thing.
struct ProfilePoint {
    float radius = 0;
    float height = 0;
    Color color;
};

// Centred on the origin

Form Box(Vec3 size);
/// With every edge cut off: 44 triangles.
Form BevelledBox(Vec3 size, float bevel);
Form Sphere(float radius, int sides = 8, int bands = 5);
/// A ball of even triangles: 20, and four times as many for each level of `detail`.
Form Geode(float radius, int detail = 0);
/// An outline in the xy plane, concave or not, given depth along z. A `bevel` draws both faces in by that much.
Form Extrusion(const std::vector<Vec2>& outline, float depth, float bevel = 0);

// Standing on the origin

/// 12 triangles, or 20 with its top edges cut off by a `bevel`.
Form Block(Vec3 size, float bevel = 0);
Form Cylinder(float radius, float height, int sides = 8);
Form Cone(float radius, float height, int sides = 8);
/// The profile turned about the y axis. It runs up the outside, and may come back down the inside. Open ends are shut.
Form Lathe(const std::vector<ProfilePoint>& profile, int sides = 8);
/// A boulder, sunk a little into the ground. `detail` is that of a `Geode`.
Form Rock(Vec3 size, int seed, int detail = 0);
/// An outline of (x, z) points, facing up.
Form Patch(const std::vector<Vec2>& outline);
/// A patch that reaches `half` each way along x and z.
Form Rectangle(Vec2 half);

// Placed by their points

/// A skin over level rings, listed from the bottom up, with shut ends. One flat side faces +z.
Form Loft(const std::vector<Ring>& rings, int sides = 8);
/// Like a loft, but in any direction, with each ring square to the path. Its radii's y lies toward `front`.
Form Tube(const std::vector<Ring>& rings, int sides = 6, Vec3 front = axis::forward);
/// A straight tube that tapers.
Form Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);
/// A square bar.
Form Beam(Vec3 from, Vec3 to, float thickness);
/// A surface of cells, through `point(column, row)` for 0 to `columns` and 0 to `rows`.
/// It faces up when the columns advance along x and the rows along z.
Form Sheet(int columns, int rows, const std::function<Vec3(int column, int row)>& point);

}  // namespace forms
