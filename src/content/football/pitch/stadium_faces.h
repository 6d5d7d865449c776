#pragma once

#include <array>

#include "content/kits/form.h"

/// Single faces for the stadium's large, flat builds, where a primitive a face would waste triangles.
namespace stadium_faces {

/// Four corners in order round the face, wound so that it faces `outward`.
inline void AddFace(Form& form, const std::array<Vec3, 4>& corners, Vec3 outward, Color color) {
    int index[4];
    for (int i = 0; i < 4; ++i) index[i] = form.AddVertex(corners[i], color);
    const bool facesOutward = Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), outward) >= 0;
    if (facesOutward) {
        form.AddQuad(index[0], index[1], index[2], index[3]);
    } else {
        form.AddQuad(index[0], index[3], index[2], index[1]);
    }
}

/// A face lying flat at height `y` over the box from `low` to `high` in (x, z), facing up.
inline void AddFlat(Form& form, Vec2 low, Vec2 high, float y, Color color) {
    AddFace(form, {Vec3{low.x, y, low.y}, {low.x, y, high.y}, {high.x, y, high.y}, {high.x, y, low.y}}, axis::up,
            color);
}

/// A strip of `width` from `from` to `to`, facing `outward`, which must be square to it.
inline void AddStrip(Form& form, Vec3 from, Vec3 to, float width, Vec3 outward, Color color) {
    const Vec3 across = Normalized(Cross(to - from, outward)) * (width / 2);
    AddFace(form, {from - across, to - across, to + across, from + across}, outward, color);
}

}  // namespace stadium_faces
