/*
 * Builds plants, stones and ground patches as coloured meshes from a few sizes and a seed. Larger
 * pieces are sums of smaller ones: a palm is a leaning trunk with fronds set on its end, and
 * flowers are a tuft with blooms strewn into it. No state is kept between calls, but the order of
 * the random draws matters: one more or one less changes the shapes that a seed gives.
 */
#include "content/models/nature.h"

#include "content/models/ground_layers.h"
#include "content/models/paints.h"
#include "engine/math/random.h"

using namespace forms;

namespace pieces {
namespace {

/// A leaf along +z that arches and hangs, folded along its rib.
Form Frond(float length, float rise, Detail detail) {
    const int steps = detail == Detail::Near ? 4 : 2;
    const Form leaf = Sheet(2, steps, [&](int column, int row) {
        // Column 1 is the rib, where the width is 0; columns 0 and 2 are the edges, which drop by
        // 0.55 of their distance from it. With a rise of 0.4 the tip ends 0.32 lengths below the
        // root, since 0.4 - 0.72 = -0.32.
        const float t = static_cast<float>(row) / steps;
        const float width = length * (0.02f + 0.17f * std::sin(pi * std::pow(t, 0.85f) * 0.999f)) * (column - 1);
        return Vec3{width, length * (rise * t - 0.72f * t * t) - std::abs(width) * 0.55f, length * t};
    });
    return leaf.Repainted([&](Vec3 point, Color) {
        // The leaf advances evenly along z, so z gives back the share t. A steeper leaf turns
        // younger toward its tip: a rise of 0.3 blends in 33% of the young colour there, 0.5
        // blends in 55%.
        const float share = point.z / length;
        return Lerp(Lerp(paints::darkLeaf, paints::leaf, share * 2.5f), paints::youngLeaf, share * rise * 1.1f);
    });
}

// The lean grows with the square of t, so the trunk leaves the ground upright and ends at (lean,
// height, 0), the very point where Palm puts the crown.
Form PalmTrunk(float height, float lean, Detail detail) {
    const auto at = [&](float t) { return Vec3{lean * t * t, height * t, 0}; };
    const auto girth = [](float t) { return Vec2{Lerp(0.27f, 0.17f, t)}; };
    const int joints = detail == Detail::Near ? 6 : 3;
    std::vector<Ring> rings;
    for (int i = 0; i < joints; ++i) {
        const float from = static_cast<float>(i) / joints;
        const float to = (i + 1.0f) / joints;
        // A joint widens from 0.85 to 1.25 of the girth, and the next one starts narrow at the
        // same point. These two rings in one place make the ridge between joints.
        rings.push_back({at(from), girth(from) * 0.85f, paints::darkWood});
        rings.push_back({at(to), girth(to) * 1.25f, paints::wood});
    }
    return Loft(rings, 5).WithoutUnderside();
}

}  // namespace

Form Blob(Vec2 radii, Color middle, Color edge, int seed, int corners) {
    Random random(seed);
    const Vec3 phases{random.Range(0.0f, 2 * pi), random.Range(0.0f, 2 * pi), random.Range(0.0f, 2 * pi)};
    Form blob;
    const int center = blob.AddVertex({}, middle);
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * pi * i / corners;
        // Whole multiples of the angle let the outline meet itself after a full turn. The three
        // waves add up to at most 0.2, so the edge stays between 0.8 and 1.2 of the radii.
        const float reach = 1 + 0.06f * std::sin(2 * angle + phases.x) + 0.09f * std::sin(3 * angle + phases.y) +
                            0.05f * std::sin(5 * angle + phases.z);
        const int corner = blob.AddVertex(Vec3{std::sin(angle) * radii.x, 0, std::cos(angle) * radii.y} * reach, edge);
        // The corners are numbered from 1, after the middle. The remainder leads the last triangle
        // back to corner 1: with 18 corners, i = 17 joins corners 18 and 1.
        blob.triangles.push_back({center, corner, (i + 1) % corners + 1});
    }
    return blob;
}

Form Footing(Vec2 radii, int seed) {
    return Blob(radii, paints::darkEarth.Shaded(0.85f), Lerp(paints::deepSand, paints::earth, 0.3f), seed, 26)
        .At({0, ground_layers::footing, 0});
}

Form Stone(Vec3 size, int seed, int detail) {
    return Rock(size, seed, detail).Painted(paints::darkStone, paints::stone.Shaded(1.1f)).Mottled(0.05f, seed);
}

Form Rubble(Vec2 radii, int count, Color color, int seed) {
    Random random(seed);
    Form rubble;
    for (int i = 0; i < count; ++i) {
        const float size = random.Range(0.25f, 0.5f);
        // Gives every stone its own sector of the ellipse, so that they don't bunch: with 5
        // stones, number 2 starts from 144 degrees. A count of 0 leaves the form empty.
        const Vec3 place = DirectionOfYaw(360 * (i + random.Value()) / count) * Vec3{radii.x, 0, radii.y};
        rubble += Block({size * 1.3f, size * 0.55f, size})
                      .Tapered({0.7f, 0.7f})
                      .Roughened(size * 0.12f, seed + i)
                      .Painted(color.Shaded(0.8f), color)
                      .At(place * random.Range(0.8f, 1.1f) - axis::up * 0.04f, random.Range(0.0f, 360.0f));
    }
    return rubble;
}

Form Tuft(float height, Color root, Color tip, int seed) {
    constexpr int blades = 6;
    Random random(seed);
    Form tuft;
    for (int i = 0; i < blades; ++i) {
        // `out` is as long as the tuft is high, so the factors below are shares of the height and
        // a taller tuft keeps its proportions.
        const Vec3 out = DirectionOfYaw(360 * (i + random.Value() * 0.7f) / blades) * height;
        const Vec3 across = Cross(axis::up, out) * 0.13f;
        const Vec3 foot = out * 0.08f + axis::up * ground_layers::soil;
        const Vec3 end = out * random.Range(0.25f, 0.75f) + axis::up * height * random.Range(0.6f, 1.0f);
        tuft.triangles.push_back(
            {tuft.AddVertex(foot - across, root), tuft.AddVertex(foot + across, root), tuft.AddVertex(end, tip)});
    }
    return tuft.TwoSided();
}

Form Flowers(Color petals, int seed) {
    Random random(seed);
    const Form bloom = Lathe({{0.075f, 0, petals}, {0, 0.04f, paints::plaster}}, 4).WithoutUnderside();
    Form flowers = Tuft(0.36f, paints::darkLeaf, paints::leaf, seed);
    for (int i = 0; i < 3; ++i) {
        const Vec3 place = DirectionOfYaw(120 * (i + random.Value() * 0.6f)) * random.Range(0.12f, 0.24f);
        flowers += bloom.At(place + axis::up * random.Range(0.22f, 0.34f), random.Range(0.0f, 90.0f));
    }
    return flowers;
}

Form Bush(float size, int seed) {
    const auto clump = [&](float share, Vec3 place, int index) {
        // Size and place both scale with the bush, and the index gives each clump a seed of its
        // own, or the three would have the same shape.
        return Rock(Vec3{1, 0.8f, 1} * (size * share), seed + index).At(place * size);
    };
    return (clump(1, {}, 0) + clump(0.7f, {0.5f, 0, -0.15f}, 1) + clump(0.6f, {-0.42f, 0, -0.25f}, 2))
        .Painted(paints::darkLeaf, paints::youngLeaf);
}

Form Palm(float height, float lean, int seed, Detail detail) {
    Random random(seed);
    const float length = 1.3f + 0.2f * height;
    Form crown;
    // Seven low fronds, 51 degrees apart, nearly fill the circle; four shorter and steeper ones
    // stand above them. The detail changes no random draw, so the near and the far palm carry the
    // same crown.
    for (int i = 0; i < 7; ++i) crown += Frond(length, random.Range(0.3f, 0.5f), detail).At({}, 51.0f * i);
    for (int i = 0; i < 4; ++i)
        crown += Frond(length * 0.78f, random.Range(0.85f, 1.05f), detail).At({}, 90.0f * i + 20);
    crown = crown.TwoSided();
    if (detail == Detail::Near) {
        crown += Sphere(0.18f, 4, 2).Painted(Rgb(0xe08a2c)).At({0.3f, -0.35f, 0}).Around(3);
    }
    return PalmTrunk(height, lean, detail) + crown.At({lean, height, 0}, random.Range(0.0f, 360.0f));
}

Form Cypress(float height, int seed) {
    const float radius = height * 0.15f;
    return Lathe({{radius * 0.25f, 0, paints::darkWood},
                  {radius * 0.25f, height * 0.08f, paints::darkLeaf.Shaded(0.6f)},
                  {radius, height * 0.24f, paints::darkLeaf},
                  {radius * 0.75f, height * 0.6f, paints::darkLeaf.Shaded(1.15f)},
                  {0, height, paints::leaf}},
                 5)
        .Roughened(radius * 0.12f, seed)
        .WithoutUnderside();
}

Form Mesa(Vec3 size, int seed) {
    const Color band = Lerp(paints::cliff, paints::paleSand, 0.55f);
    // The profile is for a hill 1 high and is scaled last, so the roughness is a share of the size
    // too. It starts at -0.35 to bury the skirt in the ground. Points given twice with two colours
    // make a hard edge between bands instead of a blend.
    const Form hill = Lathe({{0.8f, -0.35f, paints::sand},
                             {0.52f, 0.2f, paints::deepSand},
                             {0.52f, 0.2f, paints::cliff.Shaded(0.85f)},
                             {0.46f, 0.52f, paints::cliff},
                             {0.46f, 0.52f, band},
                             {0.36f, 0.62f, band},
                             {0.36f, 0.62f, paints::cliff},
                             {0.31f, 0.94f, paints::cliff.Shaded(1.1f)},
                             {0.31f, 0.94f, band},
                             {0.24f, 1, paints::sand}},
                            9);
    return hill.WithoutUnderside().Roughened({0.055f, 0.03f, 0.055f}, seed).Scaled(size);
}

}  // namespace pieces
