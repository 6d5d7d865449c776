/*
 * Composes the ten pieces of scenery from the parts in nature and supplies, and lists them in a
 * table. A shape function takes a level of detail and returns the whole piece as one form, with a
 * single patch of lawn, earth or pond under it. A table entry pairs a name with a function that
 * passes such a shape to Furnish, which adds the model and its obstacle to the node. Callers reach
 * all this through SceneryKinds.
 */
#include "content/models/scenery.h"

#include "content/models/ground_layers.h"
#include "content/models/nature.h"
#include "content/models/paints.h"
#include "content/models/supplies.h"

using namespace forms;
using namespace pieces;

namespace {

// Lies at the same height as a Footing, so a piece should use one or the other: two overlapping
// patches in one plane would flicker.
Form Lawn(Vec2 radii, int seed) {
    return Blob(radii, paints::darkLeaf, paints::grass, seed).At({0, ground_layers::footing, 0});
}

Form Palms(Detail detail) {
    // The second palm is turned by 160 degrees so that the two lean apart. The taller one reaches
    // farthest: 0.4 + 1 for its crown and 2.26 for a frond make 3.66 m, within the 4 m that
    // SceneryKind allows.
    return Lawn({2.3f, 2}, 1) + Palm(4.8f, 1, 1, detail).At({0.4f, 0, 0.1f}) +
           Palm(3.2f, 1.1f, 2, detail).At({-0.4f, 0, -0.2f}, 160) + Bush(1.1f, 4).At({0.1f, 0, -0.8f}) +
           Stone({0.9f, 0.6f, 0.8f}, 3).At({-0.5f, 0, 0.8f});
}

Form Boulders(Detail detail) {
    // Only the two large stones gain facets up close; the small one keeps the default.
    const int facets = detail == Detail::Near ? 1 : 0;
    return Footing({3, 2.7f}, 8) + Stone({2.8f, 2.4f, 2.4f}, 2, facets).At({-0.3f, 0, 0.3f}) +
           Stone({1.8f, 1.4f, 1.7f}, 5, facets).At({1.2f, 0, -0.5f}) + Stone({1.1f, 0.8f, 1}, 7).At({-1.1f, 0, -1.1f}) +
           Bush(1, 9).At({1, 0, 1.2f}) + Tuft(0.8f, paints::darkLeaf, paints::youngLeaf, 2).At({0, 0, -1.4f}) +
           Rubble({2.3f, 2.1f}, 5, paints::stone, 3);
}

Form Ruin(Detail detail) {
    std::vector<Vec2> outline = ArchOutline(1.6f, 2.7f);
    // ArchOutline ends at the left foot of the doorway. From there the points run out to the left,
    // up over the broken top and down to the right foot, so the wall and its opening are one
    // outline without a hole.
    outline.insert(outline.end(), {{-2, 0},
                                   {-2, 2.2f},
                                   {-1.5f, 2.3f},
                                   {-1.4f, 3.6f},
                                   {0.6f, 3.6f},
                                   {0.7f, 3.2f},
                                   {1.35f, 3.1f},
                                   {1.45f, 1.6f},
                                   {2, 1.4f},
                                   {2.1f, 0}});
    std::vector<Vec2> trim = ArchOutline(1.52f, 2.64f);
    const std::vector<Vec2> outer = ArchOutline(2.1f, 3.08f);
    // Going back along the outer arch in reverse closes the trim into a band. In the same
    // direction the outline would cross itself.
    trim.insert(trim.end(), outer.rbegin(), outer.rend());

    Form ruin = Extrusion(outline, 0.8f, detail == Detail::Near ? 0.06f : 0).Painted(paints::brick, paints::adobe);
    // The trim is 0.12 m deeper than the wall and its inner arch slightly smaller than the
    // doorway, so their surfaces don't coincide.
    ruin += Extrusion(trim, 0.92f).Painted(paints::tile.Shaded(0.8f), paints::tile);
    ruin += Block({2.2f, 0.22f, 1}, 0.05f).Painted(paints::plaster).At({-0.4f, 3.55f, 0});
    ruin += Block({0.7f, 1.2f, 1.3f}, 0.08f).Painted(paints::brick, paints::adobe).At({-1.6f, 0, 0.9f});
    return ruin.Grounded() + Footing({3, 2.3f}, 9) + Rubble({2.2f, 1.5f}, 8, paints::brick, 4) +
           Bush(1, 2).At({1.6f, 0, -0.7f});
}

Form Watchtower(Detail detail) {
    constexpr float deck = 3.3f;
    // One post with the braces and rails of one side; Around(4) makes the whole frame of it. The
    // post leans inward and ends at 5.2 m, 0.1 m inside the roof that starts at 5.1 m.
    Form side = Beam({1.2f, 0, 1.2f}, {0.85f, deck + 1.9f, 0.85f}, 0.2f).Painted(paints::darkWood, paints::wood);
    side += Beam({1.13f, 0.5f, 1.13f}, {-1, deck - 0.3f, 1}, 0.12f).Painted(paints::wood);
    side += Box({2.3f, 0.26f, 0.08f}).Row(2, {0, 0.34f, 0}).Painted(paints::paleWood).At({0, deck + 0.5f, 1.1f});
    // Runs 0.07 m farther out than the brace it crosses, so that the two don't lie in one plane.
    if (detail == Detail::Near) side += Beam({-1.13f, 0.5f, 1.2f}, {1, deck - 0.3f, 1.07f}, 0.1f).Painted(paints::wood);

    Form tower = side.Around(4) + Box({2.5f, 0.18f, 2.5f}).Painted(paints::wood).At({0, deck, 0});
    tower += Lathe({{1.5f, 0, paints::darkWood}, {1.5f, 0.12f, paints::olive}, {0, 1, paints::grass}}, 4)
                 .At({0, deck + 1.8f, 0});
    return tower.Grounded() + Footing({2.4f, 2.4f}, 10) + Crate({0.9f, 0.9f, 0.9f}, Detail::Far).At({0.1f, 0, 0}, 25);
}

Form Tent(Detail detail) {
    constexpr int stripes = 7;
    constexpr Vec2 section[] = {{-1.75f, 0}, {-1.45f, 1.1f}, {0, 2.2f}, {1.45f, 1.1f}, {1.75f, 0}};
    // Four columns need the five points of `section`; a change to one must be matched in the
    // other.
    const Form cloth = Sheet(4, stripes, [&](int column, int row) {
        const float sag = 1 - 0.1f * std::sin(pi * row / stripes);
        return Vec3{section[column].x, section[column].y * sag, 0.5f * row - 1.75f};
    });
    Form tent = cloth.FacesPainted([](const Form::Face& face, Color) {
        // Turns the place along z back into the number of the stripe. The face between rows 2 and
        // 3 has its centre near z = -0.5, which gives 2.5, then 2, and so plaster.
        return FloorToInt((face.center.z + 1.75f) / 0.5f) % 2 == 0 ? paints::plaster : Rgb(0xd9803f);
    });
    // The lining must stay under the cloth. The sag lowers the cloth to about 0.90 of its height
    // at the lowest, and the lining has 0.88. It is also shorter, 3.3 m against 3.5 m.
    tent += Extrusion({std::begin(section), std::end(section)}, 3.3f).Scaled({0.93f, 0.88f, 1}).Painted(paints::burlap);
    // Slightly longer than the lining, so the dark entrance shows at both ends.
    tent += Extrusion({{-0.65f, 0}, {0, 1.7f}, {0.65f, 0}}, 3.36f).Painted(paints::gloom);
    tent += Cylinder(0.06f, 2.55f, 4).Painted(paints::darkWood).Row(2, {0, 0, 3.56f});
    if (detail == Detail::Near)
        tent += Jar(0.8f, paints::brick).At({1.2f, 0, -2.2f}) + Jar(0.6f, paints::tile).At({-1.2f, 0, 2.2f});
    return tent.Grounded() + Footing({2.9f, 3.1f}, 11);
}

Form Well(Detail detail) {
    // The profile climbs the outside, crosses the rim and goes down inside to the water at 0.55 m.
    Form well = Lathe({{1.1f, 0, paints::darkStone},
                       {1.05f, 0.7f, paints::stone},
                       {1.17f, 0.72f, paints::plaster},
                       {1.15f, 0.92f, paints::plaster},
                       {0.8f, 0.92f, paints::plaster},
                       {0.78f, 0.55f, paints::darkStone},
                       {0.78f, 0.55f, paints::water.Shaded(0.7f)}},
                      9);
    well += Block({0.18f, 2.3f, 0.18f}).Painted(paints::darkWood, paints::wood).At({0.98f, 0, 0}).Paired();
    well += Log(2.6f, 0.11f, 3).At({0, 2.1f, 0});
    // The rope fills the gap from 1.5 m up to the log at 2.1 m, and its lower end hangs inside the
    // bucket, whose rim is at 1.56 m.
    well += Cylinder(0.025f, 0.6f, 3).Painted(paints::burlap).At({0, 1.5f, 0});
    well +=
        Lathe({{0.16f, 0, paints::iron}, {0.23f, 0.36f, paints::steel}, {0, 0.2f, paints::iron}}, 6).At({0, 1.2f, 0});
    well += Jar(0.95f, paints::brick).At({1.35f, 0, -0.95f});
    if (detail == Detail::Near) {
        well += Jar(0.65f, paints::tile).At({0.75f, 0, -1.5f}) +
                Flowers(paints::blossom, 1).Scaled(1.5f).At({-1.3f, 0, -1});
    }
    return well + Lawn({2.4f, 2.2f}, 12) + Bush(1, 6).At({-1, 0, 1.1f});
}

Form House(Detail detail) {
    Form house = MudHouse(paints::tile, detail) + Jar(0.9f, paints::brick).At({1.1f, 0, -2.1f});
    house += Block({1.7f, 1.5f, 2.2f}, 0.1f).Painted(paints::adobe, paints::plaster).At({2, 0, 0.7f});
    // 2.45 m is the height of the roof inside the parapet of MudHouse. The rug and the jar must
    // move with it.
    house += Rug({1.3f, 1.9f}, paints::wine, paints::brick).At({-0.5f, 2.45f, 0.1f}, 12);
    house += Jar(0.7f, paints::tile).At({0.9f, 2.45f, 0.8f});
    // The annex makes the house reach from -1.7 to 2.85 m in x. The shift of -0.4 brings it
    // roughly to the middle of its node and its obstacle.
    return house.Grounded(1.2f).At({-0.4f, 0, 0}) + Footing({3.3f, 3.1f}, 13) + Bush(1.1f, 5).At({-2.2f, 0, 1.5f});
}

Form Pond(Detail detail) {
    const auto ripple = [](float size, Color middle, Color edge, int layer) {
        // The rings share a seed, so their wavy edges run parallel, and each lies one step above
        // the last so that the smaller one covers the larger.
        return Blob(Vec2{2.4f, 1.9f} * size, middle, edge, 14)
            .At({0, ground_layers::footing + layer * ground_layers::step, 0});
    };
    Form pond = ripple(1.35f, paints::darkLeaf, paints::grass, 0) + ripple(1.02f, paints::plaster, paints::plaster, 1) +
                ripple(0.94f, paints::water.Shaded(0.7f), paints::shallows, 2);
    for (int i = 0; i < 5; ++i) {
        const Vec3 bank = DirectionOfYaw(75.0f * i) * Vec3{2.5f, 0, 2};
        // Tufts and stones alternate around the bank, and i serves as their seed as well.
        pond += i % 2 == 0 ? Tuft(1.15f, paints::darkLeaf, paints::youngLeaf, i).At(bank)
                           : Stone({1, 0.6f, 0.8f}, i).At(bank);
    }
    return pond + Palm(3.6f, 1.2f, 5, detail).At({-2.2f, 0, 0.9f}, 20);
}

Form Cart(Detail detail) {
    // The profile returns to its first point and so makes a ring. Dropping the faces close to the
    // axis keeps the middle open for the spokes.
    const Form rim =
        Lathe({{0.5f, 0}, {0.66f, 0}, {0.66f, 0.14f}, {0.5f, 0.14f}, {0.5f, 0}}, 9).Without([](const Form::Face& face) {
            return Length(Flattened(face.center)) < 0.48f;
        });
    const Form spoke = Box({1.1f, 0.08f, 0.09f}).At({0, 0.07f, 0});
    const Form wheel = rim.Painted(paints::darkWood) + spoke.Around(3).Painted(paints::paleWood);

    Form bed = Block({1.5f, 0.12f, 2.2f}).Painted(paints::wood);
    bed += Block({0.1f, 0.42f, 2.2f}).Painted(paints::wood, paints::paleWood).At({0.76f, 0.02f, 0}).Paired();
    bed += Block({1.42f, 0.4f, 0.1f}).Painted(paints::paleWood).Row(2, {0, 0, 2.06f});
    bed += Beam({0.55f, -0.03f, 0}, {0.45f, -0.03f, -2.6f}, 0.11f).Painted(paints::wood).Paired();
    const Form melon = Sphere(0.28f, detail == Detail::Near ? 8 : 4, 4).FacesPainted([](const Form::Face& face, Color) {
        // Stripes of 45 degrees, centred on its multiples by the extra 22.5; the other 360 keeps
        // negative yaws above zero. Yaw 0 gives 8, which is dark, and yaw 45 gives 9, which is
        // light.
        return FloorToInt((YawOf(face.center) + 382.5f) / 45) % 2 == 0 ? paints::darkLeaf : paints::youngLeaf;
    });
    bed += melon.Scaled({1, 1.2f, 1}).Turned(80, 30, 0).Row(3, {0, 0, 0.64f}).At({0.33f, 0.42f, 0}).Paired();

    // Tilting the bed by 15 degrees brings the ends of the shafts, 2.6 m out, down by 0.67 m and
    // so to the ground. The wheels join after the tilt; their centres are as high as their radius,
    // 0.66 m, so they stand on the ground.
    const Form cart = bed.Turned(-15, 0, 0).At({0, 0.75f, 0}) + wheel.Turned(0, 0, -90).At({0.84f, 0.66f, 0}).Paired();
    return cart.Grounded() + Footing({2, 2.6f}, 15);
}

// Looks the same at both levels of detail, but keeps the parameter to match the other shapes.
Form Cypresses(Detail) {
    return Lawn({2.1f, 1.9f}, 16) + Cypress(5, 1).At({0.2f, 0, 0.4f}) + Cypress(3.7f, 2).At({-0.8f, 0, -0.4f}) +
           Cypress(2.7f, 3).At({0.9f, 0, -0.6f}) + Flowers(paints::blossom, 4).Scaled(1.6f).At({0, 0, -1.3f}) +
           Stone({0.9f, 0.5f, 0.7f}, 9).At({-0.9f, 0, 1});
}

// The obstacle follows the solid core of a piece rather than its full spread: the palms get 1.8 m
// in width, though their fronds reach much farther.
void Furnish(Node& scenery, const Model& model, Vec3 obstacle) {
    AddModel(scenery, model);
    AddObstacle(scenery, obstacle);
}

// The lambdas capture nothing, which lets them convert to the plain function pointers of
// SceneryKind. A new piece needs a shape function and an entry here.
constexpr SceneryKind kinds[] = {
    {"Palms", [](Node& node) { Furnish(node, ModelOf<Palms>(), {1.8f, 3, 2}); }},
    {"Boulders", [](Node& node) { Furnish(node, ModelOf<Boulders>(), {3.6f, 2.2f, 3.2f}); }},
    {"Ruin", [](Node& node) { Furnish(node, ModelOf<Ruin>(), {4.2f, 3.6f, 2.4f}); }},
    {"Watchtower", [](Node& node) { Furnish(node, ModelOf<Watchtower>(), {2.6f, 6, 2.6f}); }},
    {"Tent", [](Node& node) { Furnish(node, ModelOf<Tent>(), {3.5f, 2.2f, 4}); }},
    {"Well", [](Node& node) { Furnish(node, ModelOf<Well>(), {2.8f, 2, 2.8f}); }},
    {"House", [](Node& node) { Furnish(node, ModelOf<House>(), {4.8f, 2.7f, 3.8f}); }},
    {"Pond", [](Node& node) { Furnish(node, ModelOf<Pond>(), {4.6f, 1, 3.6f}); }},
    {"Cart", [](Node& node) { Furnish(node, ModelOf<Cart>(), {2, 1.4f, 3.4f}); }},
    {"Cypresses", [](Node& node) { Furnish(node, ModelOf<Cypresses>(), {2.6f, 4, 2.2f}); }},
};

}  // namespace

// The span refers to a static table, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const SceneryKind> SceneryKinds() {
    return kinds;
}
