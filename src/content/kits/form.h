#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

/// A vertex follows one bone, or two near a joint.
struct BoneBlend {
    int bone = 0;
    int other = 0;
    float otherShare = 0;  // 0 to 1
};

/// A coloured surface being modelled, as a value: every operation answers with a changed copy, and `+` joins two.
///
///     const Form leg = forms::Limb({0.4f, 0, 0}, {0.3f, 1, 0}, 0.08f, 0.05f).Painted(wood);
///     const Form stool = leg.Around(3) + forms::Cylinder(0.5f, 0.1f).Painted(red).At({0, 1, 0});
///
/// It has no normals, since the facets are found when it is drawn, and so neighbouring faces share their vertices.
struct Form {
    struct Vertex {
        Vec3 position;
        Color color;
        BoneBlend bones;
    };
    /// Corners a, b, c, in the order that makes `Cross(b - a, c - a)` point outward.
    using Triangle = std::array<int, 3>;
    struct Face {
        Vec3 center;
        Vec3 normal;
    };

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    /// Answers with its index.
    int AddVertex(Vec3 position, Color color = colors::white);
    void AddQuad(int a, int b, int c, int d);
    Face FaceOf(const Triangle& triangle) const;
    Bounds GetBounds() const;

    Form& operator+=(const Form& other);
    friend Form operator+(Form first, const Form& second) { return std::move(first += second); }

    // Placing. Turns and scales are about the origin.

    Form At(Vec3 offset) const;
    Form At(Vec3 offset, float yaw) const { return Transformed(ComposeMatrix(offset, Euler(0, yaw, 0), Vec3{1})); }
    Form Turned(Quat rotation) const { return Transformed(glm::mat4_cast(rotation)); }
    Form Turned(float pitch, float yaw, float roll) const { return Turned(Euler(pitch, yaw, roll)); }
    Form Scaled(Vec3 scale) const { return Transformed(ComposeMatrix({}, {}, scale)); }
    Form Scaled(float scale) const { return Scaled(Vec3{scale}); }
    /// The outside stays outside, also in a reflection.
    Form Transformed(const Mat4& matrix) const;

    // Repeating

    /// The reflection in x. `twinOf`, if given, names the bone on the other side.
    Form Mirrored(const std::function<int(int)>& twinOf = {}) const;
    /// Itself and its reflection in x.
    Form Paired(const std::function<int(int)>& twinOf = {}) const { return *this + Mirrored(twinOf); }
    /// Copies spread evenly about the y axis.
    Form Around(int count) const;
    /// Copies a step apart, centred on the original.
    Form Row(int count, Vec3 step) const;
    /// Visible from behind too, for leaves and cloth.
    Form TwoSided() const;

    // Reshaping

    Form Warped(const std::function<Vec3(Vec3)>& move) const;
    /// Narrows x and z evenly from the lowest point to `topScale` at the highest.
    Form Tapered(Vec2 topScale) const;
    /// Moves each vertex by up to `amount` along each axis. Vertices in one place move together, so no seam opens.
    Form Roughened(Vec3 amount, int seed = 0) const;
    Form Roughened(float amount, int seed = 0) const { return Roughened(Vec3{amount}, seed); }
    /// Drops the faces that nobody will see.
    Form Without(const std::function<bool(const Face&)>& hidden) const;
    Form WithoutUnderside() const;

    // Colouring. The primitives start white.

    Form Painted(Color color) const;
    /// From `bottom` at the lowest point to `top` at the highest.
    Form Painted(Color bottom, Color top) const;
    /// Colours blend across the faces.
    Form Repainted(const std::function<Color(Vec3 position, Color color)>& paint) const;
    /// Colours meet at sharp edges. `paint` is asked for each corner of each face.
    Form FacesPainted(const std::function<Color(const Face& face, Color color)>& paint) const;
    /// Each vertex lighter or darker by up to this share.
    Form Mottled(float amount, int seed = 0) const;
    /// Darker and cooler toward y = 0, where little of the sky reaches.
    Form Grounded(float height = 0.6f, float darkness = 0.3f) const;

    // Skinning

    Form BoundTo(int bone) const;
    Form BoundTo(const std::function<BoneBlend(Vec3 position)>& bind) const;
};
