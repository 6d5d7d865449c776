/*
 * Builds the particle meshes in code. Bands blends opacity across concentric circles, Fan spreads
 * triangles from the origin to an outline, and the solid shapes start from the model kit's forms.
 * Each shape function keeps its mesh in a local static, so it is built on the first call and later
 * calls share it; callers hold a reference to that one mesh, not a copy.
 */
#include "content/effects/particle_shapes.h"

#include "content/kits/models.h"

namespace {

struct Band {
    float radius;
    float alpha;
};

Vec2 OnCircle(int step, int steps, float radius) {
    const Vec3 direction = DirectionOfYaw(360.0f * static_cast<float>(step) / static_cast<float>(steps));
    return Vec2{direction.x, direction.z} * radius;
}

/// Concentric circles whose opacity blends from one to the next.
Mesh Bands(const std::vector<Band>& bands, int sides) {
    Form form;
    for (const Band band : bands) {
        for (int side = 0; side < sides; ++side) {
            form.AddVertex({OnCircle(side, sides, band.radius), 0}, colors::white.WithAlpha(band.alpha));
        }
    }
    for (int inner = 0; inner + sides < std::ssize(form.vertices); ++inner) {
        // Vertices lie circle after circle, so adding `sides` steps outward to the same corner.
        // The modulo closes each circle on itself: with 12 sides, corner 11 is followed by 11 - 11
        // + 0 = 0, not by 12, which starts the next circle.
        const int next = inner - inner % sides + (inner + 1) % sides;
        form.AddQuad(inner, inner + sides, next + sides, next);
    }
    return ToMesh(form);
}

/// An outline that the origin sees all of.
Mesh Fan(const std::vector<Vec2>& outline, Color rim = colors::white) {
    Form form;
    const int center = form.AddVertex({});
    const int count = static_cast<int>(outline.size());
    // The centre is vertex 0, so outline point i is vertex i + 1. The last triangle wraps to the
    // first point: with three points, i = 2 gives (2 + 1) % 3 + 1 = 1. Outlines written by hand
    // below all run clockwise, with y up, so that their triangles wind the same way.
    for (int i = 0; i < count; ++i)
        form.triangles.push_back({center, form.AddVertex({outline[i], 0}, rim), (i + 1) % count + 1});
    return ToMesh(form);
}

/// An outline through `corners` points whose distances from the origin repeat `radii`.
std::vector<Vec2> Spiked(int corners, const std::vector<float>& radii) {
    std::vector<Vec2> outline(corners);
    // `radii` must not be empty. Its size should divide `corners`, or the pattern breaks where the
    // outline closes: 10 corners with two radii give five even points.
    for (int i = 0; i < corners; ++i) outline[i] = OnCircle(i, corners, radii[i % radii.size()]);
    return outline;
}

}  // namespace

namespace shapes {

const Mesh& Glow() {
    static const Mesh mesh = Bands({{0, 1}, {0.22f, 0.45f}, {0.5f, 0}}, 12);
    return mesh;
}

const Mesh& Haze() {
    static const Mesh mesh = Fan(Spiked(8, {0.5f}), colors::white.WithAlpha(0));
    return mesh;
}

const Mesh& Disc() {
    static const Mesh mesh = Bands({{0, 1}, {0.3f, 0.85f}, {0.5f, 0}}, 11);
    return mesh;
}

const Mesh& Ring() {
    // Opacity climbs over 0.1 from the inside but drops over 0.02 at the outside, which gives a
    // crisp outer edge and a soft inner one. The first radius is not zero, so the middle stays
    // open.
    static const Mesh mesh = Bands({{0.38f, 0}, {0.48f, 1}, {0.5f, 0}}, 32);
    return mesh;
}

const Mesh& Burst() {
    static const Mesh mesh = Fan(Spiked(18, {0.5f, 0.22f, 0.36f, 0.2f, 0.43f, 0.24f}), Rgb(0xfff0a0));
    return mesh;
}

const Mesh& Star() {
    static const Mesh mesh = Fan(Spiked(10, {0.5f, 0.25f}));
    return mesh;
}

const Mesh& Twinkle() {
    static const Mesh mesh = Fan(Spiked(8, {0.5f, 0.12f}));
    return mesh;
}

const Mesh& Spark() {
    static const Mesh mesh = Fan({{0, 0.5f}, {0.5f, 0.3f}, {0, -0.5f}, {-0.5f, 0.3f}});
    return mesh;
}

const Mesh& Scrap() {
    static const Mesh mesh = Fan({{-0.5f, 0.3f}, {0.5f, 0.3f}, {0.5f, -0.3f}, {-0.5f, -0.3f}});
    return mesh;
}

const Mesh& Shard() {
    static const Mesh mesh = Fan({{-0.1f, 0.6f}, {0.35f, -0.2f}, {-0.25f, -0.4f}});
    return mesh;
}

const Mesh& Arrow() {
    static const Mesh mesh =
        Fan({{0, 0.5f}, {0.45f, 0}, {0.18f, 0}, {0.18f, -0.45f}, {-0.18f, -0.45f}, {-0.18f, 0}, {-0.45f, 0}});
    return mesh;
}

const Mesh& Puff() {
    static const Mesh mesh = ToMesh(forms::Geode(0.55f));
    return mesh;
}

const Mesh& Billow() {
    static const Mesh mesh = ToMesh(forms::Geode(0.5f, 1).Roughened(0.045f));
    return mesh;
}

const Mesh& Chip() {
    static const Mesh mesh = ToMesh(forms::Box({1, 0.45f, 0.7f}).Roughened(0.18f));
    return mesh;
}

}  // namespace shapes
