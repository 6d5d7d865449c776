/*
 * Builds the fortress from code as two sets of nodes under one parent: the intact keep with its
 * turning turret, and the wreck with a stump and loose pieces. Each shape is a function of the
 * detail level, handed to ModelOf as a template argument. Loose pieces are modelled about their
 * own middles, and the build function puts those middles back where the parts stood. The same
 * constants place walls, stump, turret and muzzle, so changing one moves everything that must
 * meet.
 */
#include "content/models/nature.h"
#include "content/models/paints.h"
#include "content/models/supplies.h"
#include "content/tank/models/tank_model_kit.h"

using namespace forms;
using namespace tank_kit;
using namespace pieces;

namespace {

// Slate, cool against the warm road, with the enemy's blue and violet
constexpr Color slate = Rgb(0x7b8298);
constexpr Color darkSlate = Rgb(0x555b72);
constexpr Color paleSlate = Rgb(0xa9afc2);
constexpr Color gunPaint = Rgb(0x3b54a8);
constexpr Color violet = Rgb(0x6a48a8);

// Corner holds the cosine for eight sides as a literal, so the two must change together.
constexpr int wallSides = 8;
constexpr float wallRadius = 1.5f;  // to the flat of each side, at the foot
constexpr float wallHeight = 2.0f;
constexpr float parapetHeight = 2.4f;
// Its height is also that of the roof inside the parapet, and flagFoot repeats the same 2.1.
constexpr Vec3 turretPivot{0, 2.1f, 0.1f};
constexpr float cannonHeight = 0.3f;  // in the turret's space
constexpr float cannonFrom = 0.5f;
constexpr float cannonLength = 1.6f;
constexpr float stumpHeight = 0.9f;
constexpr Vec3 flagFoot{-0.95f, 2.1f, -0.7f};
constexpr float chunkMiddle = 0.62f;  // above its foot

/// The lathe's radius that puts the flat of each side at `flat`.
constexpr float Corner(float flat) {
    // A lathe places its points on the corners, which lie farther out than the flats: a flat at
    // 1.5 needs a radius of about 1.62.
    return flat / 0.92388f;  // cos(180 / wallSides)
}

Form Walls(Detail detail) {
    // The profile climbs the outside, crosses the rim and comes down inside to the roof. The point
    // at wallHeight - 0.3 appears in both colours, so that the violet band starts at a sharp edge.
    // The half-side turn at the end brings a flat, not a corner, to the front, where the door
    // goes.
    Form walls = Lathe({{Corner(wallRadius + 0.1f), 0, darkSlate},
                        {Corner(wallRadius), 0.35f, slate},
                        {Corner(wallRadius - 0.08f), wallHeight - 0.3f, slate},
                        {Corner(wallRadius - 0.08f), wallHeight - 0.3f, violet},
                        {Corner(wallRadius - 0.08f), wallHeight - 0.1f, violet},
                        {Corner(wallRadius + 0.05f), wallHeight, paleSlate},
                        {Corner(wallRadius + 0.05f), parapetHeight - 0.2f, paleSlate},
                        {Corner(wallRadius - 0.2f), parapetHeight - 0.2f, paints::concrete},
                        {Corner(wallRadius - 0.2f), turretPivot.y, darkSlate},
                        {0, turretPivot.y, paints::concrete}},
                       wallSides)
                     .Turned(0, 180.0f / wallSides, 0);
    const Form merlon = Block({0.62f, 0.22f, 0.28f}).Painted(paleSlate, paints::concrete);
    walls += merlon.At({0, parapetHeight - 0.2f, wallRadius - 0.07f}).Around(wallSides);
    // Embrasures and a door toward the road
    const Form slit = Block({0.12f, 0.5f, 0.1f}).Painted(paints::gloom);
    // Four slits turned by 45 degrees land on the diagonal sides, which leaves the front free for
    // the door.
    walls += slit.At({0, 0.9f, wallRadius - 0.04f}).Around(4).Turned(0, 45, 0);
    walls += Block({0.7f, 1.1f, 0.16f}).Painted(paints::gloom).At({0, 0.1f, wallRadius + 0.04f});
    walls += Block({0.9f, 0.12f, 0.24f}).Painted(paints::darkWood).At({0, 1.2f, wallRadius + 0.03f});
    walls = walls.Grounded(0.8f, 0.25f);
    if (detail == Detail::Far) return walls;
    return walls + Stone({0.5f, 0.35f, 0.45f}, 11).At({-1.2f, 0, 1.1f}) +
           Stone({0.4f, 0.3f, 0.4f}, 12).At({1.3f, 0, 0.9f});
}

Form Sandbags(Detail detail) {
    // The arc's radius clears the spreading foot of the wall, which reaches 0.1 beyond wallRadius.
    // Keep and Stump both use these bags, so they stay in place when the fortress falls.
    return SandbagArc(wallRadius + 0.35f, {-60, 60}, 2, paints::burlap, detail) + Footing({1.8f, 1.8f}, 9);
}

Form Keep(Detail detail) {
    // The turret is left out because it is a part of its own that has to turn. The flag stands
    // behind and to one side of it, within the parapet.
    Form keep = Walls(detail) + Sandbags(detail) + FlagPole(1.6f).At(flagFoot) +
                Pennant(violet).Scaled(0.8f).At(flagFoot + Vec3{0, 1.35f, 0});
    return keep;
}

Form Turret(Detail detail) {
    const int sides = detail == Detail::Near ? 8 : 6;
    // Modelled about turretPivot, with the roof at height 0 and the cannon pointing along +z.
    Form turret = Loft({{{0, 0, 0}, {0.62f, 0.62f}, darkSlate},
                        {{0, 0.1f, 0}, {0.62f, 0.62f}, gunPaint},
                        {{0, 0.45f, -0.05f}, {0.5f, 0.5f}, gunPaint.Shaded(1.25f)},
                        {{0, 0.55f, -0.08f}, {0.3f, 0.3f}, gunPaint.Shaded(1.35f)}},
                       sides);
    turret += Block({0.5f, 0.3f, 0.3f}, 0.04f).Painted(violet).At({0, cannonHeight - 0.15f, cannonFrom - 0.1f});
    // Each entry is a radius and a distance along the barrel. The last two turn back inside from
    // the tip, which hollows out a bore 0.2 deep.
    turret += Barrel({{0.1f, 0, paints::iron},
                      {0.085f, cannonLength - 0.3f, paints::steel},
                      {0.115f, cannonLength - 0.28f, paints::iron},
                      {0.115f, cannonLength, paints::iron},
                      {0.05f, cannonLength, paints::rubber},
                      {0.05f, cannonLength - 0.2f, paints::rubber}},
                     detail == Detail::Near ? 7 : 5)
                  .At({0, cannonHeight, cannonFrom});
    return turret;
}

// The wreck: a burnt stump that stays, and the top of the walls in pieces

Form Stump(Detail detail) {
    // The first two points are those of Walls, so the foot does not shift when the wreck replaces
    // it. The profile then turns inward at stumpHeight and drops to a floor at 0.15, leaving an
    // open shell. The roughening is strongest upward, to make the broken edge ragged.
    const Form low = Lathe({{Corner(wallRadius + 0.1f), 0, darkSlate},
                            {Corner(wallRadius), 0.35f, slate},
                            {Corner(wallRadius - 0.03f), stumpHeight, slate},
                            {Corner(wallRadius - 0.35f), stumpHeight - 0.1f, darkSlate},
                            {Corner(wallRadius - 0.35f), 0.15f, darkSlate},
                            {0, 0.15f, darkSlate}},
                           wallSides)
                         .Turned(0, 180.0f / wallSides, 0)
                         .Roughened({0.05f, 0.14f, 0.05f}, 5);
    const Form rubble = Crate({0.4f, 0.3f, 0.4f}, Detail::Far).Painted(darkSlate) +
                        Stone({0.6f, 0.4f, 0.5f}, 13).At({0.5f, stumpHeight - 0.2f, 0.2f}) +
                        Stone({0.7f, 0.5f, 0.6f}, 14).At({-0.4f, stumpHeight - 0.3f, -0.3f}) +
                        Stone({0.5f, 0.4f, 0.5f}, 15).At({0.9f, 0, 1.6f});
    // Only the masonry is burnt; the sandbags and the loose rubble are added afterwards and keep
    // their colours.
    return Burnt(low + rubble, 7) + Sandbags(detail) + Rubble({2.2f, 2.2f}, 6, darkSlate, 4);
}

/// A block of the wall above the stump, with its band and a merlon, about its own middle.
template <int seed>
Form WallChunk(Detail detail) {
    const float bevel = detail == Detail::Near ? 0.05f : 0;
    const Form chunk =
        Block({1.3f, 1.1f, 0.36f}, bevel).Painted(slate, paleSlate) +
        Block({1.32f, 0.2f, 0.38f}).Painted(violet).At({0, 0.62f, 0}) +
        Block({0.55f, 0.26f, 0.3f}).Painted(paleSlate, paints::concrete).At({0.2f * (seed - 1.5f), 1.1f, 0});
    // Lowered so that the origin lies at the chunk's middle, which is the point the build function
    // places.
    return Burnt(chunk.Roughened(0.05f, seed), seed).At({0, -chunkMiddle, 0});
}

Form WreckTurret(Detail detail) {
    // This shift is the reverse of the one added to turretPivot for the piece below; change both
    // together, or the turret jumps as the wreck appears.
    return Burnt(Turret(detail), 8).At({0, -0.25f, -0.4f});
}

}  // namespace

EnemyFortressParts BuildEnemyFortressModel(Node& fortress) {
    EnemyFortressParts parts;
    parts.intact = fortress.AddChild("Intact");
    AddModel(*parts.intact, ModelOf<Keep>());
    parts.cannon = AddPart(*parts.intact, "Cannon", ModelOf<Turret>(), turretPivot);
    // At the very tip of the barrel, and a child of the cannon, so it follows the aim.
    parts.muzzle = parts.cannon->AddChild("Muzzle", {0, cannonHeight, cannonFrom + cannonLength});

    parts.wreck = AddWreck(fortress);
    AddModel(*parts.wreck.root, ModelOf<Stump>());
    constexpr float wallMass = 600;
    // The seed is a template argument, which a loop index cannot supply, so the four models are
    // listed by hand.
    const Model* chunks[] = {&ModelOf<WallChunk<0>>(), &ModelOf<WallChunk<1>>(), &ModelOf<WallChunk<2>>(),
                             &ModelOf<WallChunk<3>>()};
    for (int i = 0; i < std::ssize(chunks); ++i) {
        const float yaw = 45.0f + 90.0f * static_cast<float>(i);
        // The chunks stand on the diagonal sides, 1.3 from the centre. Their middles are at 0.9 +
        // 0.62 = 1.52, which sets each foot on top of the stump.
        const Vec3 middle = DirectionOfYaw(yaw) * (wallRadius - 0.2f) + axis::up * (stumpHeight + chunkMiddle);
        AddWreckPiece(parts.wreck, "Wall", *chunks[i], middle, wallMass, Euler(0, yaw, 0));
    }
    AddWreckPiece(parts.wreck, "Turret", ModelOf<WreckTurret>(), turretPivot + Vec3{0, 0.25f, 0.4f}, wallMass / 2);
    return parts;
}
