/*
 * Builds the fortress walls as coloured forms and fits each one out with what play needs around
 * it. A model function composes a wall at the origin from forms and pieces, and Settled then
 * grounds it and adds earth, rubble and weeds. Furnish puts that model on a node, adds the
 * obstacle, and hangs cover, hit and explosive points around it according to a Plan. The table of
 * kinds pairs a name with a call of Furnish, while the end fortress goes through the same call
 * with its own plan and gains a separate moving pennant.
 */
#include "content/fortress/models/fortresses.h"

#include "content/models/nature.h"
#include "content/models/paints.h"
#include "content/models/supplies.h"
#include "foundation/effects/placers.h"

using namespace forms;
using namespace pieces;

namespace {

// Three points at this spacing stand at x = -1.6, 0 and 1.6, which stays behind even the narrowest
// plan, 4.6 wide.
constexpr float coverSpacing = 1.6f;
constexpr float standOff = 0.85f;  // from the wall's back to a cover point, so that a walker fits
constexpr float barrelGap = 0.95f;
// Shared by the pole in the static redoubt and by the separate pennant node, so that moving the
// pole takes the cloth along.
constexpr Vec3 flagPoleFoot{2.45f, 0, 0.3f};
constexpr float flagPoleHeight = 2.9f;

// The size must follow the model by hand, since nothing measures the form: the obstacle and all
// the points are placed from it.
struct Plan {
    Vec2 size;  // the wall's width and depth
    int coverPoints = 3;
    bool hasExplosives = true;
};

// Hands back handles to child nodes, so the points move with the fortress. Cover and hit points
// are added in the same pass, and so equal indices share one x.
FortressPoints Furnish(Node& fortress, const Model& model, Plan plan) {
    AddModel(fortress, model);
    AddObstacle(fortress, {plan.size.x, 1.2f, plan.size.y});

    FortressPoints points;
    for (int i = 0; i < plan.coverPoints; ++i) {
        // Centres the row on the node for odd and even counts alike: 3 points give -1.6, 0 and
        // 1.6, and 2 would give -0.8 and 0.8.
        const float x = (i - (plan.coverPoints - 1) / 2.0f) * coverSpacing;
        points.cover.emplace_back(
            fortress.AddChild("Cover Point", {x, 0, plan.size.y / 2 + standOff}, Euler(0, 180, 0)));
        // Hit points lie on the front face, at z = -0.55 for a wall 1.1 deep, while the cover
        // point with the same x is at z = 0.55 + 0.85 = 1.4.
        points.hit.emplace_back(fortress.AddChild("Hit Point", {x, 0.8f, -plan.size.y / 2}));
    }
    // Without explosives the list stays empty, so a caller must not count on two entries.
    if (!plan.hasExplosives) return points;
    for (const float side : {-1, 1}) {
        // For a plan 5.2 wide the points come to x = -3.55 and 3.55, in that order.
        points.explosive.emplace_back(
            fortress.AddChild("Explosive Point", {side * (plan.size.x / 2 + barrelGap), 0, 0}));
    }
    return points;
}

/// Stands a wall on trodden earth, among a few weeds and stones.
Form Settled(const Form& wall, Color rubble, int seed, Detail detail) {
    // The wall is shaded toward the ground before the footing joins it; grounding the sum would
    // darken the earth as well, as it lies near y = 0.
    Form all = wall.Grounded() + Footing({3.6f, 2}, seed).At({0, 0, 0.4f});
    // Seen from afar, the wall keeps its footing and goes without rubble and weeds.
    if (detail == Detail::Far) return all;
    const Form weed = Tuft(0.65f, paints::darkLeaf, paints::youngLeaf, seed);
    return all + Rubble({2.4f, 0.25f}, 4, rubble, seed).At({0, 0, -1.15f}) + weed.At({-2.2f, 0, -0.85f}) +
           weed.Scaled(0.75f).At({1.3f, 0, -1}, 70);
}

Form Sandbags(Detail detail) {
    const Form wall = SandbagArc(6, {155, 205}, 4, paints::burlap, detail).At({0, 0, 5.75f});
    return Settled(wall, paints::stone, 1, detail);
}

// The outline is drawn in x and y and gets its thickness along z. Its direction does not matter,
// because Extrusion winds it itself.
Form MudWall(Detail detail) {
    const std::vector<Vec2> outline{{-2.5f, 0},      {-2.5f, 1.75f}, {-2.1f, 1.75f}, {-2.05f, 1.1f},
                                    {-1.05f, 1.05f}, {-1, 1.4f},     {-0.6f, 1.4f},  {-0.55f, 1.05f},
                                    {0.55f, 1.1f},   {0.6f, 1.35f},  {1.0f, 1.3f},   {1.1f, 1},
                                    {2.0f, 0.95f},   {2.1f, 0.6f},   {2.5f, 0.5f},   {2.6f, 0}};
    // The bevel is spent on the near model alone. The two colours spread over the height of the
    // bare wall, so they are applied before the tile band and the bricks are added.
    Form wall = Extrusion(outline, 0.75f, detail == Detail::Near ? 0.07f : 0).Painted(paints::adobe, paints::plaster);
    // Deeper than the wall, 0.82 against 0.75, so the band shows on both faces by 0.035. The
    // bricks, 0.86 deep, stand out a little further.
    wall += Block({4.3f, 0.16f, 0.82f}).Painted(paints::tile).At({-0.33f, 0.68f, 0});
    const Form brick = Block({0.46f, 0.19f, 0.86f}).Painted(paints::brick);
    wall += brick.Row(3, {0.52f, 0, 0}).At({1.2f, 0.02f, 0}) + brick.Row(2, {0.52f, 0, 0}).At({1.45f, 0.26f, 0});
    wall += brick.Row(2, {0.52f, 0, 0}).At({-1.6f, 0.12f, 0}) + brick.At({-1.65f, 0.36f, 0});
    return Settled(wall, paints::brick, 2, detail);
}

Form Crates(Detail detail) {
    const Form box = AmmoBox({1.35f, 0.52f, 0.8f});
    // The second ammo box starts at y = 0.53, just above the top of the one below, which is 0.52
    // high.
    const Form stack = Crate({1.15f, 1.1f, 1.05f}, detail).At({-1.85f, 0, 0.05f}, -9) + box.At({-0.5f, 0, -0.05f}, 3) +
                       box.At({-0.52f, 0.53f, 0}, -6) + Crate({1.1f, 1.1f, 1.05f}, detail).At({0.8f, 0, -0.05f}, 5) +
                       Crate({1, 0.9f, 0.95f}, detail).At({1.95f, 0, 0.1f}, 17);
    return Settled(stack, paints::stone, 3, detail);
}

Form RoadBlock(Detail detail) {
    const std::vector<Vec2> section{{-0.5f, 0},    {-0.5f, 0.22f}, {-0.24f, 0.5f}, {-0.18f, 1.1f},
                                    {0.18f, 1.1f}, {0.24f, 0.5f},  {0.5f, 0.22f},  {0.5f, 0}};
    // The stripe is 0.5 deep, while the barrier is at most about 0.46 thick over the same heights,
    // so one slanted piece shows on the front and the back.
    const Form stripe =
        Extrusion({{-0.25f, 0.58f}, {-0.03f, 0.58f}, {0.25f, 1}, {0.03f, 1}}, 0.5f).Painted(paints::iron);
    // The section is extruded along z and then turned by 90 degrees, so that its length runs along
    // x. Paint and mottling come before the stripes are added, which leaves those plain.
    const Form barrier = Extrusion(section, 1.62f, detail == Detail::Near ? 0.05f : 0)
                             .At({}, 90)
                             .Painted(paints::concrete)
                             .Mottled(0.04f) +
                         stripe.Row(3, {0.46f, 0, 0});
    // The barriers are 1.62 long and stand 1.7 apart, so small gaps remain between them, and the
    // slight turns break the line.
    const Form row =
        barrier.At({0, 0, -0.1f}, 2) + barrier.At({-1.7f, 0, 0.05f}, 11) + barrier.At({1.7f, 0, 0.06f}, -9);
    return Settled(row + Tyre(0.45f, detail).At({-0.9f, 0, -1.15f}), paints::concrete, 4, detail);
}

Form Logs(Detail detail) {
    Form pile;
    // The three logs lie at heights 0.19, 0.56 and 0.93 with yaws of 2, 0 and -2 degrees, each
    // shorter than the one below.
    for (int i = 0; i < 3; ++i)
        pile += Log(5 - 0.25f * i, 0.2f, i).At({0.12f * (i % 2), 0.19f + 0.37f * i, 0.1f}, 2.0f - 2 * i);
    pile += Log(4.4f, 0.19f, 7).At({-0.1f, 0.18f, -0.33f}, -1);
    // The two points at height 1.2 share a radius and differ in colour, which gives a sharp edge
    // between bark and cut wood instead of a blend.
    const Form stake = Lathe({{0.13f, 0, paints::darkWood},
                              {0.13f, 1.2f, paints::wood},
                              {0.13f, 1.2f, paints::paleWood},
                              {0, 1.5f, paints::burlap}},
                             5);
    // Pairing mirrors both stakes in x, which makes four, leaning the opposite way on the other
    // side.
    pile += (stake.Turned(9, 0, 3).At({0.82f, 0, -0.42f}) + stake.Turned(-3, 0, -4).At({2.15f, 0, -0.28f})).Paired();
    pile += Bush(0.9f, 3).At({-1.6f, 0, -0.7f});
    return Settled(pile, paints::stone, 5, detail);
}

Form Wreck(Detail detail) {
    const Color paint = Rgb(0x9cb060);
    const float bevel = detail == Detail::Near ? 0.07f : 0;
    const std::vector<Vec2> side{{-2.2f, 0.25f}, {-2.25f, 0.85f}, {-2.05f, 1.0f}, {0.3f, 1.05f},
                                 {0.3f, 0.62f},  {2.2f, 0.62f},   {2.2f, 0.25f}};
    Form truck = Extrusion(side, 1.5f, bevel).Painted(paints::rust, paint);
    truck += Extrusion({{-1.05f, 1}, {-0.65f, 1.62f}, {0.25f, 1.62f}, {0.3f, 1}}, 1.4f, bevel)
                 .Painted(paint, paints::plaster);
    // The dark window piece is 1.44 deep and the cab 1.4, so it stands 0.02 proud of either side
    // and is not swallowed by the cab.
    truck += Extrusion({{-0.8f, 1.1f}, {-0.56f, 1.48f}, {0.1f, 1.48f}, {0.12f, 1.1f}}, 1.44f).Painted(paints::gloom);
    truck += Box({0.06f, 0.52f, 1.1f}).Turned(0, 0, -33).Painted(paints::gloom).At({-0.84f, 1.32f, 0});
    truck += Block({1.9f, 0.42f, 0.12f}).Row(2, {0, 0, 1.38f}).Painted(paint.Shaded(0.8f), paint).At({1.25f, 0.6f, 0});
    truck += Block({1.8f, 0.05f, 1.26f}).Painted(paints::darkWood).At({1.25f, 0.6f, 0});
    truck += Block({0.2f, 0.2f, 1.6f}).Painted(paints::steel).Row(2, {4.5f, 0, 0}).At({0, 0.28f, 0});
    truck += AmmoBox({0.9f, 0.45f, 0.7f}).At({1.1f, 0.64f, 0}, 14);
    const Form wheel = (Tyre(0.43f, detail) + Cylinder(0.21f, 0.22f, 6).Painted(paints::concrete)).Turned(-90, 0, 0);
    // Three wheels are mounted. The corner at x = -1.35 on the hero's side has a bare hub instead,
    // and its tyre lies on the ground before it.
    truck +=
        (wheel.At({1.35f, 0.4f, -0.6f}) + wheel.At({-1.35f, 0.4f, 0.6f}, 180) + wheel.At({1.35f, 0.4f, 0.6f}, 180));
    truck += Cylinder(0.24f, 0.1f, 6).Painted(paints::iron).Turned(-90, 0, 0).At({-1.35f, 0.4f, -0.72f});
    // The truck is tilted and sunk as a whole, before the loose tyre is added, so the tyre stays
    // level on the ground.
    const Form sunk = truck.Turned(0, 0, 4).At({0, -0.08f, 0}) + Tyre(0.43f, detail).At({-1.3f, 0, -1.35f});
    return Settled(sunk, paints::stone, 6, detail);
}

Form Redoubt(Detail detail) {
    // Seven columns of corners, 0.17 apart, alternate between z = 0 and 0.07, which folds the
    // plate like corrugated iron. A sheet faces one way, hence the two-sided copy.
    const Form sheet =
        Sheet(6, 1, [](int column, int row) { return Vec3{0.17f * (column - 3), 1.0f * row, column % 2 * 0.07f}; });
    const Form plate = sheet.TwoSided().Turned(14, 0, 0);
    Form redoubt = SandbagArc(6, {155, 205}, 4, Rgb(0xbdb27c), detail).At({0, 0, 5.75f});
    redoubt += plate.Painted(paints::rust, paints::brick).At({-0.9f, 0, -0.82f}, 9);
    redoubt += plate.Painted(paints::steel, paints::concrete).Turned(0, 0, 7).At({0.45f, 0, -0.88f}, -4);
    // A row is centred on its place, so two tyres 0.26 apart around y = 0.13 start at 0 and 0.26,
    // one upon the other.
    redoubt += Tyre(0.42f, detail).Row(2, {0.04f, 0.26f, 0}).At({1.9f, 0.13f, -0.75f});
    redoubt += FlagPole(flagPoleHeight).At(flagPoleFoot);
    return Settled(redoubt, paints::darkStone, 7, detail);
}

Form EnemyPennant() {
    return Pennant(Rgb(0x5a3f8f));
}

// The cloth needs a node of its own because the bobbing moves a whole node, and the redoubt must
// stand still.
void AddFlutteringPennant(Node& redoubt) {
    Node& cloth = redoubt.AddChild("Pennant", flagPoleFoot + axis::up * (flagPoleHeight - 0.42f));
    AddMesh(cloth, MeshOf<EnemyPennant>());
    auto& wind = cloth.Add<Generic_WaterBob>();
    wind.bobbingHeight = 0.02f;
    wind.bobbingSpeed = 6;
    wind.rotationAmount = 11;
    wind.randomOffset = false;  // one wind blows on them all
}

// The lambdas capture nothing, which lets them turn into the plain function pointers of the table.
// A plan that gives a size alone keeps three cover points and the explosives.
constexpr FortressKind kinds[] = {
    {"Sandbags", [](Node& node) { return Furnish(node, ModelOf<Sandbags>(), {{5.2f, 1.1f}}); }},
    {"Mud Wall", [](Node& node) { return Furnish(node, ModelOf<MudWall>(), {{5.1f, 0.9f}}); }},
    {"Crates", [](Node& node) { return Furnish(node, ModelOf<Crates>(), {{5, 1.1f}}); }},
    {"Road Block", [](Node& node) { return Furnish(node, ModelOf<RoadBlock>(), {{5, 1}}); }},
    {"Logs", [](Node& node) { return Furnish(node, ModelOf<Logs>(), {{5, 0.9f}}); }},
    {"Wreck", [](Node& node) { return Furnish(node, ModelOf<Wreck>(), {{4.6f, 1.6f}}); }},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const FortressKind> FortressKinds() {
    return kinds;
}

FortressPoints BuildEndFortressModel(Node& fortress) {
    AddFlutteringPennant(fortress);
    return Furnish(fortress, ModelOf<Redoubt>(), {.size = {5.2f, 1.1f}, .hasExplosives = false});
}
