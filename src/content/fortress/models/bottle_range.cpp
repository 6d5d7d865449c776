/*
 * Lays out the bottle range around the shooter at the origin: paving, two gardens, two gates, a
 * ring of wall and the stands. Every piece is modelled facing +z and then set out by yaw and
 * distance, so -z in a model is the side that he sees. The result is one node on top of each
 * stand, in the order of the table, for bottles to be placed on.
 */
#include "content/fortress/models/bottle_range.h"

#include "content/models/ground_layers.h"
#include "content/models/nature.h"
#include "content/models/paints.h"
#include "content/models/supplies.h"
#include "engine/math/random.h"

using namespace forms;
using namespace pieces;

namespace {

// Cask, chest and plinth are all built to this height, and the obstacles and stand tops use it
// too. A new kind of stand has to reach it exactly, or its bottle will float or sink.
constexpr float standHeight = 1.15f;
constexpr float wallRadius = 25;
// Must be even, so that a bay falls exactly opposite the first and can make room for the second
// gate.
constexpr int bays = 40;
// Must divide 360 without a remainder, or the last slice would overlap the first.
constexpr float pavingDegrees = 60;
// With 40 bays each takes 9 degrees, which is about 3.93 m at a radius of 25 m. Changing the
// radius or the number of bays means changing this as well.
constexpr float bayWidth = 3.95f;
constexpr float wallHeight = 3.4f;

// The repeated heights make the hoops: at 0.22 and 0.93 the outline steps between 0.53 and 0.545,
// so the iron stands out from the staves.
Form Cask(Detail) {
    const Color hoop = paints::iron;
    const Color stave = paints::wood;
    return Lathe({{0.46f, 0, stave},
                  {0.53f, 0.22f, stave},
                  {0.545f, 0.22f, hoop},
                  {0.565f, 0.33f, hoop},
                  {0.55f, 0.33f, stave},
                  {0.58f, 0.58f, stave},
                  {0.55f, 0.82f, stave},
                  {0.565f, 0.82f, hoop},
                  {0.545f, 0.93f, hoop},
                  {0.53f, 0.93f, stave},
                  {0.46f, standHeight, stave},
                  {0.46f, standHeight, paints::paleWood}},
                 9)
        .WithoutUnderside()
        .Grounded();
}

Form Chest(Detail detail) {
    return Crate({1.1f, standHeight, 1.1f}, detail).Grounded();
}

Form Plinth(Detail) {
    const Color stone = paints::plaster;
    return Lathe({{0.55f, 0, stone},
                  {0.55f, 0.18f, stone},
                  {0.38f, 0.3f, stone},
                  {0.38f, 0.3f, paints::tile},
                  {0.35f, 0.85f, paints::tile},
                  {0.35f, 0.85f, stone},
                  {0.52f, 1, stone},
                  {0.52f, standHeight, stone}},
                 8)
        .WithoutUnderside()
        .Grounded();
}

struct Stand {
    float yaw;
    float distance;
    const Model& (*model)();
};

// Yaw in degrees, negative to the left, then the distance in metres. The yaws are 4.5 degrees
// apart, so no stand is directly behind another as seen from the origin.
constexpr Stand stands[] = {
    {0, 12, ModelOf<Plinth>},     {-4.5f, 18, ModelOf<Chest>},  {4.5f, 17, ModelOf<Cask>},
    {-9, 13.5f, ModelOf<Cask>},   {9, 14, ModelOf<Chest>},      {-13.5f, 17, ModelOf<Plinth>},
    {13.5f, 18, ModelOf<Plinth>}, {-18, 10.5f, ModelOf<Chest>}, {18, 10, ModelOf<Cask>},
};

Form Merlon() {
    return Extrusion({{-0.3f, 0}, {-0.3f, 0.35f}, {0, 0.65f}, {0.3f, 0.35f}, {0.3f, 0}}, 0.5f)
        .Painted(paints::adobe, paints::plaster);
}

/// A stretch of the wall, with its inner side toward -z.
Form Bay() {
    // Slightly wider than a bay, so that neighbours overlap where they meet at an angle.
    Form bay = Block({bayWidth + 0.1f, wallHeight, 0.8f}).Painted(paints::adobe);
    // The buttress stands on the right-hand seam and hides it. The left seam is covered by the
    // neighbour's.
    bay += Block({0.7f, wallHeight, 1.6f})
               .Tapered({0.8f, 0.6f})
               .Painted(paints::adobe, paints::plaster)
               .At({bayWidth / 2, 0, 0});
    bay += Block({bayWidth, 0.2f, 1.1f}).Painted(paints::plaster).At({0, wallHeight - 0.1f, 0});
    bay += Merlon().Row(4, {bayWidth / 4, 0, 0}).At({0, wallHeight + 0.1f, -0.2f});
    bay += Box({0.26f, 0.26f, 0.86f}).Turned(0, 0, 45).Row(5, {0.6f, 0, 0}).Painted(paints::tile).At({0, 2.8f, 0});
    bay += Block({bayWidth, 0.8f, 0.9f}).Painted(paints::brick);
    return bay.Grounded(1.5f) + Bush(1, 3).At({bayWidth / 2, 0, -1.2f});
}

/// The gate of the fort, between two round towers.
Form Gate() {
    Form tower = Lathe({{1.35f, 0, paints::brick},
                        {1.28f, 0.8f, paints::brick},
                        {1.28f, 0.8f, paints::adobe},
                        {1.05f, 4.3f, paints::adobe},
                        {1.05f, 4.3f, paints::tile},
                        {1.03f, 4.7f, paints::tile},
                        {1.03f, 4.7f, paints::adobe},
                        {1.3f, 5.2f, paints::plaster},
                        {1.3f, 5.5f, paints::plaster},
                        {0, 5.5f, paints::earth}},
                       10);
    tower +=
        Merlon().At({0, 5.5f, 1.02f}).Around(7) + Box({0.22f, 0.8f, 0.3f}).Painted(paints::gloom).At({0, 3.2f, -1.03f});

    Form gate = Block({4, 4.6f, 1.4f}).Painted(paints::adobe) + tower.At({2.9f, 0, -0.3f}).Paired();
    gate += Merlon().Row(3, {1, 0, 0}).At({0, 4.6f, -0.4f});
    // The arch, the door and its planks are each set a little nearer to the shooter than the layer
    // behind, so that no two faces coincide.
    gate += Extrusion(ArchOutline(2.9f, 3.9f), 0.1f).Painted(paints::plaster).At({0, 0, -0.72f});
    gate += Extrusion(ArchOutline(2.4f, 3.55f), 0.1f).Painted(paints::darkWood, paints::wood).At({0, 0, -0.77f});
    gate += (Block({0.04f, 2.6f, 0.1f}).Row(5, {0.42f, 0, 0}) +
             Box({2.4f, 0.16f, 0.14f}).Row(2, {0, 1.3f, 0}).At({0, 1.2f, 0}))
                .Painted(paints::darkWood.Shaded(0.8f))
                .At({0, 0, -0.8f});
    const Form flag = FlagPole(2.2f) + Pennant(paints::dangerYellow).At({0, 1.78f, 0});
    // The flags are 5.8 m apart, twice the 2.9 m at which the towers stand, which puts one on each
    // tower.
    return gate.Grounded(1.5f) + flag.At({0, 5.5f, -0.3f}).Row(2, {5.8f, 0, 0});
}

/// A string of small flags between two poles.
Form Bunting(Vec3 from, Vec3 to, float height) {
    constexpr Color cloths[] = {paints::dangerYellow, paints::tile, paints::blossom, paints::plaster, Rgb(0xf07c2c)};
    const int flags = RoundToInt(Distance(from, to) / 0.6f);
    // A parabola for the sag: nothing at the ends and 2.8 * 0.25 = 0.7 m in the middle.
    const auto at = [&](float flag) {
        const float t = flag / flags;
        return Lerp(from, to, t) + axis::up * (height - 2.8f * t * (1 - t));
    };
    Form string;
    for (int i = 0; i < flags; ++i) {
        const Color cloth = cloths[i % std::size(cloths)];
        // The tip hangs below the middle of its flag's upper edge, and alternate flags lean by
        // different amounts.
        const Vec3 tip = at(i + 0.5f) + Vec3{0, -0.52f, i % 2 * 0.1f - 0.15f};
        string.triangles.push_back(
            {string.AddVertex(at(i), cloth), string.AddVertex(at(i + 1), cloth), string.AddVertex(tip, cloth)});
    }
    // Only the far end gets a pole. A string that goes on from there shares it, as the two in the
    // garden do.
    return string.TwoSided() + Cylinder(0.07f, height + 0.15f, 5).Painted(paints::darkWood, paints::wood).At(to);
}

Form Bullseye() {
    Form face;
    for (int i = 0; i < 4; ++i) {
        // Each disc is 0.22 m smaller in radius and 0.02 m thicker than the one before, so it
        // stands out from it on both faces instead of coinciding with it.
        face += Cylinder(0.85f - 0.22f * i, 0.1f + 0.02f * i, 12).Painted(i % 2 == 0 ? paints::plaster : paints::wine);
    }
    const Form leg = Beam({0.7f, 0, -0.25f}, {0.1f, 2, 0.25f}, 0.12f).Painted(paints::wood);
    // The paired legs stand at the sides, and the third is the same leg turned to the back.
    return face.Turned(-76, 0, 0).At({0, 1.45f, 0}) + leg.Paired() + leg.At({}, -90);
}

/// What stands to the right of the stands; the left is its reflection.
Form Garden(Detail detail) {
    const auto at = [](float yaw, float distance) { return DirectionOfYaw(yaw) * distance; };
    // The second string begins where the first ends, at yaw 25 and 19 m.
    Form garden = Bunting(at(8, 23.8f), at(25, 19), 4.3f) + Bunting(at(25, 19), at(38, 11), 4.3f);
    garden += Bullseye().At(at(21, 21.5f), 21) + Jar(1.3f, paints::brick).At(at(33, 22));
    garden += Palm(6.5f, 1.2f, 1, detail).At(at(13, 28)) + Palm(5.2f, 1, 2, detail).At(at(46, 22), 170);
    garden +=
        Palm(7, 1.5f, 3, detail).At(at(36, 29), 200) + Cypress(8, 1).At(at(21, 28)) + Cypress(6.5f, 2).At(at(25, 29));
    garden += AmmoBox({1.2f, 0.55f, 0.7f}).At(at(44, 10), 30) + Cask(detail).At(at(43, 13));
    // The mirrored garden is then placed at yaw 0 and 180, so each thing here appears four times
    // on the range.
    return garden.Paired();
}

/// One slice of the flagstones that ring the shooter.
Form Paving() {
    // Ten columns over 60 degrees make stones 6 degrees wide, about 0.105 of their radius, close
    // to the 0.11 by which the rings grow. So the stones stay nearly square at every distance.
    // After 17 rings the radius is about 4.3 * 5.9 = 25.3 m, just past the middle of the wall.
    constexpr int columns = 10;
    constexpr int rows = 17;
    constexpr float firstRadius = 4.3f;
    constexpr float growth = 1.11f;  // from one ring to the next
    const auto at = [](float column, float row) {
        return DirectionOfYaw(pavingDegrees * column / columns) * (firstRadius * std::pow(growth, row));
    };
    // A fixed seed gives the same pattern of shades on every run.
    Random random(5);
    // The dark bed beneath the stones, seen through the joints. It begins slightly inside the
    // first ring and leaves the middle open.
    Form paving = Sheet(columns, 1, [&](int column, int row) {
                      return at(column, row == 0 ? -0.15f : rows);
                  }).Painted(Lerp(paints::earth, paints::darkEarth, 0.4f));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const bool isTile = (row == 0 || row == 5) && column % 2 == 0;
            const Color color = isTile ? Lerp(paints::tile, paints::burlap, 0.25f)
                                       : Lerp(paints::earth, paints::adobe, random.Range(0.35f, 1.0f));
            // A stone fills 95% of its column and 93% of its ring; the rest is joint. Odd rings
            // are shifted by half a column, so their last stone reaches past the slice's edge into
            // the gap that the next slice leaves at its start.
            const Form stone = Sheet(1, 1, [&](int across, int along) {
                return at(column + row % 2 * 0.5f + 0.95f * across, row + 0.93f * along);
            });
            paving += stone.Painted(color).At({0, ground_layers::step, 0});
        }
    }
    return paving.At({0, ground_layers::footing, 0});
}

Node& AddFacingOut(Node& range, const char* name, float yaw, float distance) {
    return range.AddChild(name, DirectionOfYaw(yaw) * distance, Euler(0, yaw, 0));
}

}  // namespace

std::vector<Handle<Node>> BuildBottleRange(Node& range) {
    for (int i = 0; i * pavingDegrees < 360; ++i) {
        AddMesh(AddFacingOut(range, "Paving", i * pavingDegrees, 0), MeshOf<Paving>()).shadowCasting =
            ShadowCasting::Off;
    }
    for (const float yaw : {0, 180}) {
        AddModel(AddFacingOut(range, "Garden", yaw, 0), ModelOf<Garden>());
        AddMesh(AddFacingOut(range, "Gate", yaw, wallRadius), MeshOf<Gate>());
    }
    for (int i = 0; i < bays; ++i) {
        // Leaves out bays 0 and 20, at yaw 0 and 180, where the gates stand. A gate's wall is 4 m
        // wide and fills the gap.
        if (i % (bays / 2) != 0) AddMesh(AddFacingOut(range, "Wall", 360.0f * i / bays, wallRadius), MeshOf<Bay>());
    }

    std::vector<Handle<Node>> tops;
    for (const auto& [yaw, distance, model] : stands) {
        Node& stand = AddFacingOut(range, "Stand", yaw, distance);
        AddModel(stand, model());
        AddObstacle(stand, {1, standHeight, 1});
        // A child of the stand, so it moves with it. Callers can match tops to stands by index.
        tops.emplace_back(stand.AddChild("Stand Top", {0, standHeight, 0}));
    }
    return tops;
}
