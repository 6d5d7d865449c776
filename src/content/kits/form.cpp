/*
 * Implements the form operations as copies: a form is taken by value, its vertices or faces are
 * changed, and the result is handed back. Most placing, reshaping and colouring goes through one
 * helper that visits the vertices and leaves the triangles alone. Operations that judge whole
 * faces use a copier instead, which rebuilds the form and splits vertices where colours part.
 * Randomness depends on position and seed alone, so the same form comes out the same each time.
 */
#include "content/kits/form.h"

#include "engine/math/random.h"

namespace {

// Red loses most and blue least, which cools the shade: at a darkness of 0.3 the ground keeps 67%
// of red and 74.5% of blue. The zero leaves alpha alone.
constexpr Color shadeTint{1.1f, 1.05f, 0.85f, 0};  // how much of each channel the shade takes away

/// The same numbers for the same millimetre.
Random RandomAt(Vec3 position, int seed) {
    auto hash = static_cast<std::uint64_t>(seed);
    for (int i = 0; i < 3; ++i) {
        // Rounding to millimetres lets vertices that should coincide, but differ by float error,
        // draw the same numbers. Mixing after each axis makes the order of the coordinates count.
        hash = (hash ^ static_cast<std::uint32_t>(RoundToInt(position[i] * 1000))) * 0x9e3779b97f4a7c15;
        hash ^= hash >> 29;
    }
    return Random(hash);
}

template <class Change>
Form WithEachVertex(Form form, Change change) {
    for (Form::Vertex& vertex : form.vertices) change(vertex);
    return form;
}

void TurnInsideOut(Form& form) {
    // Swapping two corners reverses the cross product, and with it the side that counts as
    // outside.
    for (Form::Triangle& triangle : form.triangles) std::swap(triangle[1], triangle[2]);
}

/// Copies faces from one form to a new one, making each vertex once for each colour that it is given.
class FaceCopier {
public:
    // Keeps a reference, so the source must outlive the copier.
    explicit FaceCopier(const Form& source) : source(source), copies(source.vertices.size()) {}

    template <class Paint>
    void Copy(Form::Triangle triangle, Paint paint) {
        for (int& corner : triangle) corner = CopyOf(corner, paint(source.vertices[corner].color));
        result.triangles.push_back(triangle);
    }

    Form result;

private:
    // Copies are found by original index and exact colour, so faces that agree on a colour go on
    // sharing a vertex. Vertices that no copied face uses never reach the result.
    int CopyOf(int original, Color color) {
        for (const int copy : copies[original]) {
            if (result.vertices[copy].color == color) return copy;
        }
        const int copy = result.AddVertex(source.vertices[original].position, color);
        // A new vertex starts without bones, so the binding has to be carried over by hand.
        result.vertices[copy].bones = source.vertices[original].bones;
        return copies[original].emplace_back(copy);
    }

    const Form& source;
    std::vector<std::vector<int>> copies;
};

}  // namespace

int Form::AddVertex(Vec3 position, Color color) {
    vertices.push_back({position, color, {}});
    return static_cast<int>(vertices.size()) - 1;
}

// The corners must go round the edge in order; the cut runs from a to c.
void Form::AddQuad(int a, int b, int c, int d) {
    triangles.push_back({a, b, c});
    triangles.push_back({a, c, d});
}

Form::Face Form::FaceOf(const Triangle& triangle) const {
    const Vec3 a = vertices[triangle[0]].position;
    const Vec3 b = vertices[triangle[1]].position;
    const Vec3 c = vertices[triangle[2]].position;
    return {(a + b + c) / 3.0f, Normalized(Cross(Normalized(b - a), Normalized(c - a)))};
}

Bounds Form::GetBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

Form& Form::operator+=(const Form& other) {
    // Inserting a vector's own range into itself is invalid once it grows, so adding a form to
    // itself works from a copy.
    if (&other == this) return *this += Form(other);
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    // The added corners are counted from the old end: after 8 vertices, triangle 0, 1, 2 becomes
    // 8, 9, 10.
    for (const auto [a, b, c] : other.triangles) triangles.push_back({first + a, first + b, first + c});
    return *this;
}

Form Form::At(Vec3 offset) const {
    return WithEachVertex(*this, [&](Vertex& vertex) { vertex.position += offset; });
}

Form Form::Transformed(const Mat4& matrix) const {
    Form result =
        WithEachVertex(*this, [&](Vertex& vertex) { vertex.position = TransformPoint(matrix, vertex.position); });
    // The triple product of the axes is negative for a reflection, such as a scale of -1 in x.
    // Faces would then point inward without the swap.
    const bool reflects = Dot(Cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
    if (reflects) TurnInsideOut(result);
    return result;
}

Form Form::Mirrored(const std::function<int(int)>& twinOf) const {
    // Scaling by -1 already restores the winding, so here just the bones change sides.
    return WithEachVertex(Scaled({-1, 1, 1}), [&](Vertex& vertex) {
        if (twinOf) vertex.bones = {twinOf(vertex.bones.bone), twinOf(vertex.bones.other), vertex.bones.otherShare};
    });
}

Form Form::Around(int count) const {
    Form all;
    for (int i = 0; i < count; ++i) all += Turned(0, 360.0f * i / count, 0);
    return all;
}

Form Form::Row(int count, Vec3 step) const {
    Form all;
    // Two copies land half a step to either side, and none at the original place; three land at
    // -1, 0 and 1 steps.
    for (int i = 0; i < count; ++i) all += At(step * (i - (count - 1) / 2.0f));
    return all;
}

Form Form::TwoSided() const {
    Form both = *this;
    TurnInsideOut(both);
    // Both sides use the same vertices, so a later warp cannot part them.
    both.triangles.insert(both.triangles.end(), triangles.begin(), triangles.end());
    return both;
}

Form Form::Warped(const std::function<Vec3(Vec3)>& move) const {
    return WithEachVertex(*this, [&](Vertex& vertex) { vertex.position = move(vertex.position); });
}

Form Form::Tapered(Vec2 topScale) const {
    const Bounds bounds = GetBounds();
    return Warped([&](Vec3 point) {
        // Scales about the y axis and not the form's own middle, so a form that stands off the
        // axis also leans toward it.
        const Vec2 scale = Lerp(Vec2{1}, topScale, InverseLerp(bounds.min.y, bounds.max.y, point.y));
        return point * Vec3{scale.x, 1, scale.y};
    });
}

Form Form::Roughened(Vec3 amount, int seed) const {
    return Warped([&](Vec3 point) {
        // Seeded from the point before it moves, which is what keeps coincident vertices together.
        Random random = RandomAt(point, seed);
        return point + amount * Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    });
}

Form Form::Without(const std::function<bool(const Face&)>& hidden) const {
    FaceCopier copier(*this);
    for (const Triangle& triangle : triangles) {
        if (!hidden(FaceOf(triangle))) copier.Copy(triangle, std::identity{});
    }
    return std::move(copier.result);
}

Form Form::WithoutUnderside() const {
    // Drops faces within about 26 degrees of straight down.
    return Without([](const Face& face) { return face.normal.y < -0.9f; });
}

Form Form::Painted(Color color) const {
    return WithEachVertex(*this, [&](Vertex& vertex) { vertex.color = color; });
}

Form Form::Painted(Color bottom, Color top) const {
    // Measured over the whole form as it is now, so parts joined earlier share one gradient.
    const Bounds bounds = GetBounds();
    return Repainted(
        [&](Vec3 point, Color) { return Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, point.y)); });
}

Form Form::Repainted(const std::function<Color(Vec3, Color)>& paint) const {
    return WithEachVertex(*this, [&](Vertex& vertex) { vertex.color = paint(vertex.position, vertex.color); });
}

Form Form::FacesPainted(const std::function<Color(const Face&, Color)>& paint) const {
    FaceCopier copier(*this);
    for (const Triangle& triangle : triangles) {
        const Face face = FaceOf(triangle);
        copier.Copy(triangle, [&](Color color) { return paint(face, color); });
    }
    return std::move(copier.result);
}

Form Form::Mottled(float amount, int seed) const {
    return Repainted(
        [&](Vec3 point, Color color) { return color.Shaded(1 + RandomAt(point, seed).Range(-amount, amount)); });
}

Form Form::Grounded(float height, float darkness) const {
    return Repainted([&](Vec3 point, Color color) {
        // The arguments run backward: the shade is full at y = 0, half at y = 0.3 for a height of
        // 0.6, and gone at the top. It counts from y = 0, so ground a form before raising it.
        return color - color * shadeTint * (darkness * InverseLerp(height, 0, point.y));
    });
}

Form Form::BoundTo(int bone) const {
    return BoundTo([bone](Vec3) { return BoneBlend{bone, bone, 0}; });
}

Form Form::BoundTo(const std::function<BoneBlend(Vec3)>& bind) const {
    return WithEachVertex(*this, [&](Vertex& vertex) { vertex.bones = bind(vertex.position); });
}
