#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

enum class LineAlignment {
    View,  // turns its face to the camera
    Flat,  // lies in its node's x-z plane, for a line on the ground
};

/// A ribbon through a list of points, as wide and as coloured as the ends ask, evenly from one end to the other along
/// its length. It is unlit, two-sided and shadowless. Laid a centimetre or more over a surface, it shows whole.
class LineRenderer final : public Renderer {
public:
    bool useWorldSpace = true;  // else the points are in the node's space
    LineAlignment alignment = LineAlignment::View;
    float startWidth = 0.1f;  // metres
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    /// Multiplies the colours; its shading decides whether the line covers or adds light.
    Material material{.shading = Shading::Unlit};

    int PositionCount() const { return static_cast<int>(points.size()); }
    /// New points are at the origin.
    void SetPositionCount(int count);
    /// Only for a point that exists.
    void SetPosition(int index, Vec3 point);
    Vec3 GetPosition(int index) const { return points.at(index); }
    void SetPositions(std::span<const Vec3> list) { points.assign(list.begin(), list.end()); }

    void Submit(DrawList& list) const override;

private:
    struct Shape {
        std::vector<Vec3> points;
        Mat4 space;
        Vec3 eye;
        LineAlignment alignment = LineAlignment::View;
        float startWidth = 0;
        float endWidth = 0;
        Color startColor;
        Color endColor;

        bool operator==(const Shape&) const = default;
    };

    Shape Current(Vec3 eye) const;
    static Mesh Build(const Shape& shape);

    std::vector<Vec3> points;
    mutable Shape built;  // what `mesh` shows; it is made again only when that changes
    mutable Mesh mesh;
};
