/*
 * Builds supplies and furnishings, from sandbags and crates to rugs and a mud house, as forms that
 * larger models place and combine. Most are a profile or a few blocks painted at once, some made
 * at unit size and scaled last. Overlapping parts are kept slightly apart in size or height so
 * that their surfaces don't coincide. Scenery relies on some measures here, such as the roof of
 * the house and the order of points in an arch.
 */
#include "content/models/supplies.h"

#include "content/models/paints.h"
#include "engine/math/random.h"

using namespace forms;

namespace pieces {
namespace {

constexpr float courseHeight = 0.28f;
constexpr float bagLength = 0.85f;

Form Sandbag(float length, Detail detail) {
    const Vec2 belly{0.31f, 0.175f};
    const Vec2 seam{0.22f, 0.07f};
    const auto at = [&](float share) { return Vec3{length * share, belly.y, 0}; };
    // The ends reach 0.52 of the length to either side, so neighbours overlap by 4% and leave no
    // gap. The centre lies as high as the belly's half height, so the bag rests on its base.
    const std::vector<Ring> plump{{at(-0.52f), seam}, {at(-0.35f), belly}, {at(0.35f), belly}, {at(0.52f), seam}};
    const std::vector<Ring> plain{{at(-0.47f), belly * 0.85f}, {at(0.47f), belly * 0.85f}};
    return Tube(detail == Detail::Near ? plump : plain, 6, axis::up).WithoutUnderside();
}

Form Diamond(Vec2 half) {
    return Patch({{half.x, 0}, {0, half.y}, {-half.x, 0}, {0, -half.y}});
}

}  // namespace

Form SandbagArc(float radius, Vec2 fromToYaw, int courses, Color color, Detail detail) {
    const float arc = (fromToYaw.y - fromToYaw.x) * degToRad * radius;
    // Fits whole bags to the arc and stretches them to fill it. A quarter circle of 2 m radius is
    // 3.14 m long, which gives 4 bags of 0.79 m. The second yaw must be the larger one, or the
    // length turns negative.
    const int bags = std::max(RoundToInt(arc / bagLength), 2);
    const Form bag = Sandbag(arc / bags, detail);
    // Seeded from the counts alone, so the near and the far wall have their bags in the same
    // places.
    Random random(bags + courses);
    Form wall;
    for (int course = 0; course < courses; ++course) {
        // Odd courses have one bag less and are shifted by half a bag, so they cover the joints
        // below. From four courses up, the top one drops as many bags as its index: with 4 courses
        // it loses 3. That number is odd or even as the course is, so the joints still alternate.
        const int dropped = course == courses - 1 && course > 2 ? course : course % 2;
        for (int i = 0; i < bags - dropped; ++i) {
            const float yaw = Lerp(fromToYaw.x, fromToYaw.y, (i + 0.5f + dropped / 2.0f) / bags);
            const Color cloth = Lerp(color, paints::darkWood, random.Range(0.0f, 0.26f));
            const Vec3 place = DirectionOfYaw(yaw) * (radius + random.Range(-0.04f, 0.04f));
            wall += bag.Painted(cloth.Shaded(0.62f), cloth)
                        .Turned(random.Range(-4.0f, 4.0f), 0, random.Range(-3.0f, 3.0f))
                        .At(place + axis::up * (course * courseHeight), yaw + random.Range(-6.0f, 6.0f));
        }
    }
    return wall;
}

Form Crate(Vec3 size, Detail detail) {
    constexpr float batten = 0.15f;
    const Vec3 inner = size - Vec3{0.08f, 0.04f, 0.08f};
    const Vec3 corner = (size - batten) / 2.0f;
    Form crate = Block(inner).Painted(paints::wood.Shaded(0.85f), paints::wood);

    // Posts are 0.03 m thicker than the rails and 0.02 m taller than the crate, which keeps their
    // faces clear of the rails'.
    const Form post = Block({batten + 0.03f, size.y + 0.02f, batten + 0.03f}).At({corner.x, 0, corner.z}).Paired();
    Form frame = post + Box({inner.x - batten, batten, batten}).At({0, size.y - batten / 2, corner.z});
    if (detail == Detail::Near) {
        frame += Block({inner.x - batten, batten, batten}).At({0, 0, corner.z});
        frame += Beam({-corner.x, batten, corner.z}, {corner.x, size.y - batten, corner.z}, batten * 0.8f);
    }
    frame += Box({batten, batten, inner.z - batten}).At({corner.x, size.y - batten / 2, 0});
    // The frame holds two posts, the front and one side; the half turn adds the other two posts
    // and sides.
    return crate + frame.WithoutUnderside().Around(2).Painted(paints::paleWood.Shaded(0.9f), paints::paleWood);
}

Form AmmoBox(Vec3 size) {
    // The lid starts at 0.75 of the height and the body ends at 0.8, so no slit shows between
    // them.
    const Form lid = Block({size.x + 0.06f, size.y * 0.25f, size.z + 0.06f}, 0.04f).At({0, size.y * 0.75f, 0});
    const Form straps = Block({0.09f, size.y + 0.02f, size.z + 0.1f}).Row(2, {size.x * 0.6f, 0, 0});
    return Block({size.x, size.y * 0.8f, size.z}).Painted(paints::olive.Shaded(0.75f)) + lid.Painted(paints::olive) +
           straps.Painted(paints::burlap);
}

Form Tyre(float radius, Detail detail) {
    const Color wall = paints::rubber.Shaded(1.5f);
    // A profile for a radius of 1, lying flat. Scaling sets the thickness too: a radius of 0.5 m
    // gives 0.31 m.
    return Lathe({{0.9f, 0, paints::rubber},
                  {1, 0.32f, paints::rubber},
                  {0.86f, 0.62f, wall},
                  {0.52f, 0.62f, wall},
                  {0.45f, 0.25f, paints::rubber.Shaded(0.5f)}},
                 detail == Detail::Near ? 9 : 6)
        .WithoutUnderside()
        .Scaled(radius);
}

Form Jar(float height, Color color) {
    // The last point dips from the rim to a dark middle at 0.88, which makes the jar look hollow
    // without an inside.
    return Lathe({{0.2f, 0, color.Shaded(0.7f)},
                  {0.39f, 0.42f, color},
                  {0.33f, 0.66f, color.Shaded(1.1f)},
                  {0.15f, 0.84f, color.Shaded(0.85f)},
                  {0.22f, 1, color.Shaded(1.15f)},
                  {0, 0.88f, paints::gloom}},
                 6)
        .WithoutUnderside()
        .Scaled(height);
}

Form Log(float length, float radius, int seed) {
    const Color bark = Lerp(paints::darkWood, paints::wood, Random(seed).Range(0.35f, 0.9f));
    // The log lies along x, so turning it about x changes which facets are up but leaves its ends
    // facing along x. The painter relies on this to find the two cut ends.
    return Limb({-length / 2, 0, 0}, {length / 2, 0, 0}, radius, radius * 0.88f, 7)
        .Turned(40.0f * seed, 0, 0)
        .FacesPainted(
            [&](const Form::Face& face, Color) { return std::abs(face.normal.x) > 0.9f ? paints::paleWood : bark; });
}

Form Pennant(Color cloth) {
    const Form flag = Sheet(4, 1, [](int column, int row) {
        // The flag narrows from 0.36 to 0.02 m in half height over its 1.2 m, and odd columns
        // stand out by 0.12 m to fold the cloth.
        const float halfHeight = 0.36f - 0.085f * column;
        return Vec3{0.3f * column, (row * 2 - 1) * halfHeight - 0.03f * column, column % 2 * 0.12f};
    });
    return flag.TwoSided().Painted(cloth);
}

Form FlagPole(float height) {
    return Cylinder(0.045f, height, 5).Painted(paints::darkWood) +
           Sphere(0.08f, 4, 2).Painted(paints::brass).At({0, height + 0.05f, 0});
}

Form Awning(Vec2 size, Color stripe) {
    constexpr int stripes = 5;
    const Form cloth = Sheet(stripes, 1, [&](int column, int row) {
        // Row 1 is the edge at the wall, on the origin; row 0 hangs out toward -z and lower by
        // 0.45 of the depth.
        return Vec3{size.x * (static_cast<float>(column) / stripes - 0.5f), 0.45f * size.y * (row - 1),
                    size.y * (row - 1)};
    });
    return cloth.TwoSided().FacesPainted([&](const Form::Face& face, Color) {
        // The centres of the five stripes come out near -2, -1, 0, 1 and 2, so both outer stripes
        // are coloured. This needs an odd number of stripes: an even one would put the centres
        // between whole numbers.
        return RoundToInt(face.center.x / size.x * stripes) % 2 == 0 ? stripe : paints::plaster;
    });
}

Form Rug(Vec2 size, Color field, Color border) {
    constexpr float pile = 0.012f;
    const auto rectangle = [&](float inset) { return Rectangle(size / 2.0f - inset); };
    // Leaves 0.26 m on every side for the borders, so a rug must be more than 0.52 m wide and
    // long.
    const Vec2 fieldHalf = size / 2.0f - 0.26f;
    const Form motifs = Diamond({0.11f, 0.11f}).At({fieldHalf.x - 0.17f, 0, fieldHalf.y - 0.17f}).Paired().Around(2);
    // The tassels are centred on the edge: half of each sticks out, and the other half is hidden
    // under the border.
    const Form fringe = Diamond({0.05f, 0.12f}).Row(RoundToInt(size.x / 0.13f), {0.125f, 0, 0}).At({0, 0, size.y / 2});
    const Form layers[] = {
        fringe.Around(2).Painted(paints::plaster),
        rectangle(0).Painted(border),
        rectangle(0.17f).Painted(paints::burlap),
        rectangle(0.23f).Painted(field),
        (Diamond(fieldHalf * 0.85f) + motifs).Painted(paints::burlap),
        Diamond(fieldHalf * 0.7f).Painted(border),
    };
    Form rug;
    float height = 0;
    // The order of the layers decides what covers what. Each lies 12 mm above the last, as flat
    // shapes at one height would flicker; the top one ends at 72 mm.
    for (const Form& layer : layers) rug += layer.At({0, height += pile, 0});
    return rug;
}

std::vector<Vec2> ArchOutline(float width, float height) {
    const float half = width / 2;
    // The sides are straight up to here. A width of 1.6 and a height of 2.7 give 1.71, with the
    // haunches at 2.25. The height must exceed 0.62 of the width, or the sides would go below the
    // ground.
    const float spring = height - width * 0.62f;
    const Vec2 haunch{half * 0.68f, spring + width * 0.34f};
    // Runs from the right foot over the top to the left foot and leaves the bottom open. Ruin adds
    // its own points after the last one, so the order must stay.
    return {{half, 0}, {half, spring}, haunch, {0, height}, {-haunch.x, haunch.y}, {-half, spring}, {-half, 0}};
}

Form MudHouse(Color awning, Detail detail) {
    const Form parapet = Lathe({{1.7f, 2.3f, paints::plaster},
                                {1.7f, 2.7f, paints::plaster},
                                {1.45f, 2.7f, paints::plaster},
                                {1.45f, 2.45f, paints::earth},
                                {0, 2.45f, paints::adobe}},
                               4);
    Form house = Block({3.4f, 2.4f, 3.4f}).Tapered({0.94f, 0.94f}).Painted(paints::adobe) + parapet;
    house += Extrusion(ArchOutline(1.2f, 2), 0.2f).Painted(paints::gloom).At({0, 0, -1.64f});
    // Two dark boxes run right through the house, so each makes a window in both side walls. The
    // tapered walls stand a little inside the ends of the boxes, which lets them show.
    house += Box({3.4f, 0.6f, 0.5f}).Row(2, {0, 0, 1.3f}).Painted(paints::gloom).At({0, 1.45f, 0});
    house += Box({0.4f, 0.6f, 3.4f}).Painted(paints::gloom).At({1.1f, 1.3f, 0}).Paired();
    // Hangs above the door on the -z side; its outer edge drops by 0.4 m, to about the height of
    // the doorway.
    house += Awning({2.4f, 0.9f}, awning).At({0, 2.4f, -1.68f});
    if (detail == Detail::Far) return house;
    // The beams are 0.5 m longer than the house is wide, so their ends stick out on both sides.
    return house + Box({3.9f, 0.14f, 0.14f}).Painted(paints::darkWood).Row(4, {0, 0, 0.8f}).At({0, 2.15f, 0});
}

}  // namespace pieces
