/*
 * Models the player's tank twice, intact and as a burnt wreck, from the same Form functions. In
 * the intact tank the cannon hangs from the turret and the turret from the hull's node, so turning
 * one carries whatever hangs on it. The wreck's forms are shifted to lie about their own middles,
 * and their nodes are placed at those same middles, so each piece appears where its intact
 * counterpart was modelled. The constants below tie shapes to nodes and have to change together.
 */
#include "content/models/paints.h"
#include "content/models/supplies.h"
#include "content/tank/models/tank_model_kit.h"

using namespace forms;
using namespace tank_kit;

namespace {

constexpr Color paint = Rgb(0x6fa040);
constexpr Color darkPaint = Rgb(0x4d7a30);
constexpr Color lightPaint = Rgb(0x92c25a);
constexpr Color band = Rgb(0xd8c088);  // as on the hero's helmet
constexpr Color blanket = Rgb(0xd9772e);
constexpr Color canvas = Rgb(0x8a5a30);

// Heights and places in the body's space, in metres
constexpr float trackX = 0.86f;
constexpr float trackWidth = 0.46f;
constexpr float deckHeight = 1.0f;
constexpr Vec3 turretPivot{0, deckHeight, -0.25f};
constexpr Vec3 cannonPivot{0, 0.2f, 0.82f};  // in the turret's space
constexpr float cannonLength = 2.1f;
constexpr float gunX = 0.27f;
// The z is where the barrels in Turret end: they start at 0.8 and are 0.44 long, which gives 1.24.
constexpr Vec3 gunMuzzle{gunX, 0.13f, 1.24f};  // in the turret's space, right
// Each middle is used twice, taken off in a Wreck function and added back as the piece's node
// position. Changing only one of the two uses would make the wreck jump out of place when it is
// shown.
constexpr Vec3 hullMiddle{0, 0.55f, 0};
constexpr Vec3 trackMiddle{trackX, 0.36f, 0};
constexpr Vec3 turretMiddle{0, 0.22f, 0.05f};  // in the turret's space

Form Track(Detail detail) {
    const std::vector<Vec2> outline{{-2.2f, 0.36f}, {-1.92f, 0.02f}, {1.95f, 0.02f},
                                    {2.22f, 0.38f}, {2.05f, 0.66f},  {-2.05f, 0.66f}};
    Form track = Slab(outline, trackWidth).Painted(paints::rubber, paints::iron);
    if (detail == Detail::Far) return track;
    const Form wheel = Cylinder(0.25f, 0.06f, 7).Painted(darkPaint, paints::steel).Turned(0, 0, -90);
    // Half the width less 0.02 puts the wheels 0.21 m out, sunk 2 cm into the track's outer face
    // at 0.23 so that no gap shows.
    track += wheel.Row(5, {0, 0, 0.76f}).At({trackWidth / 2 - 0.02f, 0.3f, 0});
    const Form sprocket = Cylinder(0.19f, 0.06f, 6).Painted(paints::iron, paints::steel).Turned(0, 0, -90);
    return track + (sprocket.At({0, 0, 1.94f}) + sprocket.At({0, 0, -1.94f})).At({trackWidth / 2 - 0.02f, 0.38f, 0});
}

Form Tracks(Detail detail) {
    // Only the right track is modelled. Paired adds its mirror image, which keeps the wheels on
    // the outside of both.
    return Track(detail).At({trackX, 0, 0}).Paired();
}

Form Hull(Detail detail) {
    const float bevel = detail == Detail::Near ? 0.05f : 0;
    const std::vector<Vec2> side{{-2.15f, 0.6f},     {2.12f, 0.6f},        {2.26f, 0.7f},
                                 {1.3f, deckHeight}, {-1.92f, deckHeight}, {-2.18f, 0.8f}};
    // The width of 2.18 is twice 0.86 + 0.23, so the hull's sides end flush with the tracks' outer
    // faces.
    Form hull = Slab(side, 2.18f, bevel).Painted(darkPaint, lightPaint);
    // Fills the space between the tracks: its half width of 0.65 reaches just past their inner
    // faces at 0.86 - 0.23 = 0.63.
    hull += Block({1.3f, 0.5f, 4}).Painted(paints::iron, darkPaint).At({0, 0.14f, 0});
    // The engine's grille and exhausts behind the turret
    hull += Block({1.3f, 0.05f, 0.7f}).Painted(paints::iron).At({0, deckHeight - 0.02f, -1.5f});
    const Form exhaust = Cylinder(0.09f, 0.22f, 6).Painted(paints::iron, paints::rust).Turned(-90, 0, 0);
    hull += exhaust.At({0.5f, 0.78f, -2.12f}).Paired();
    if (detail == Detail::Far) return hull;

    hull += Beam({-0.55f, deckHeight + 0.04f, -1.7f}, {0.55f, deckHeight + 0.04f, -1.7f}, 0.07f)
                .Painted(paints::iron)
                .Row(3, {0, 0, 0.22f});
    const Form lamp = Cylinder(0.09f, 0.1f, 6).Painted(paints::iron, paints::plaster).Turned(80, 0, 0);
    hull += lamp.At({0.72f, 0.84f, 1.78f}).Paired();
    const Form link = Block({0.34f, 0.06f, 0.22f}).Painted(paints::iron, paints::rubber).Turned(-18, 0, 0);
    hull += link.Row(3, {0.38f, 0, 0}).At({0, 0.86f, 1.74f});
    // Kit on the fenders: a toolbox and jerrycans of sand colour, as the hero's canteen
    hull += pieces::AmmoBox({0.36f, 0.22f, 0.9f}).At({-0.86f, deckHeight, 0.7f});
    const Form can = Block({0.3f, 0.36f, 0.14f}, 0.03f).Painted(Rgb(0xb9a574), band);
    hull += can.Row(2, {0, 0, 0.18f}).At({0.86f, deckHeight, -1.55f});
    hull += Block({0.1f, 0.12f, 0.14f}).Painted(paints::iron).At({0.6f, 0.62f, 2.2f}).Paired();
    return hull;
}

Form HullAndTracks(Detail detail) {
    return Hull(detail) + Tracks(detail);
}

Form Turret(Detail detail) {
    const int sides = 6;
    // Rings at the same height with different colours bound the sand band sharply, from 0.06 to
    // 0.15. Above it the paint blends gradually into the lighter shade.
    Form turret = Loft({{{0, 0, 0}, {0.8f, 0.98f}, darkPaint},
                        {{0, 0.06f, 0}, {0.82f, 1}, paint},
                        {{0, 0.06f, 0}, {0.82f, 1}, band},
                        {{0, 0.15f, -0.01f}, {0.8f, 0.98f}, band},
                        {{0, 0.15f, -0.01f}, {0.8f, 0.98f}, paint},
                        {{0, 0.42f, -0.06f}, {0.66f, 0.8f}, lightPaint},
                        {{0, 0.44f, -0.07f}, {0.58f, 0.72f}, lightPaint}},
                       sides);
    // The cannon's mount belongs to the turret's mesh, so it stays put if the cannon's node is
    // moved.
    turret += BevelledBox({0.66f, 0.36f, 0.34f}, detail == Detail::Near ? 0.05f : 0)
                  .Painted(darkPaint)
                  .At(cannonPivot - Vec3{0, 0, 0.06f});
    // A blanket rolled on the back, as on the hero's pack
    turret += Limb({-0.6f, 0.26f, -0.98f}, {0.6f, 0.26f, -0.98f}, 0.13f, 0.13f, 6).Painted(blanket);
    turret +=
        Cylinder(0.25f, 0.12f, detail == Detail::Near ? 8 : 6).Painted(paint, lightPaint).At({0.3f, 0.42f, -0.3f});
    const Form gun = Barrel({{0.045f, 0, paints::iron}, {0.035f, 0.44f, paints::iron}}, 5);
    turret += gun.At({gunX, gunMuzzle.y, 0.8f}).Paired();
    if (detail == Detail::Far) return turret;

    turret += Cylinder(0.2f, 0.05f, 8).Painted(paints::iron, darkPaint).At({0.3f, 0.54f, -0.3f});
    turret += Cylinder(0.18f, 0.04f, 6).Painted(darkPaint, paint).At({-0.3f, 0.43f, -0.05f});
    // A radius 1 cm larger than the blanket's keeps the strap's surface outside the roll, where
    // the two would otherwise coincide and flicker.
    const Form strap = Limb({0, 0.26f, -0.98f}, {0.05f, 0.26f, -0.98f}, 0.14f, 0.14f, 6).Painted(canvas);
    turret += strap.At({0.28f, 0, 0}).Paired();
    turret += Beam({-0.45f, 0.42f, -0.7f}, {-0.47f, 1.45f, -0.78f}, 0.03f).Painted(paints::iron);
    return turret;
}

Form Cannon(Detail detail) {
    const int sides = detail == Detail::Near ? 8 : 6;
    // The last three points turn inward at the muzzle and run 0.3 m back inside, which makes a
    // dark bore.
    return Barrel({{0.15f, 0, darkPaint},
                   {0.11f, 0.12f, paint},
                   {0.095f, 1.7f, paint},
                   {0.14f, 1.72f, darkPaint},
                   {0.14f, cannonLength - 0.08f, paints::iron},
                   {0.11f, cannonLength, paints::iron},
                   {0.06f, cannonLength, paints::rubber},
                   {0.06f, cannonLength - 0.3f, paints::rubber}},
                  sides);
}

// The wreck, piece by piece, each about its middle

Form WreckHull(Detail detail) {
    return Burnt(Hull(detail), 1).At(-hullMiddle);
}

Form WreckTrack(Detail detail) {
    return Burnt(Track(detail), 2).At({0, -trackMiddle.y, 0});
}

Form WreckLeftTrack(Detail detail) {
    return WreckTrack(detail).Mirrored();
}

Form WreckTurret(Detail detail) {
    // The order matters: moving back 0.2 first makes the barrel shorten and bend about a point 0.2
    // m along it, and the next line moves that point back to its place. The tip ends (2.1 - 0.2) *
    // 0.55 = 1.045 m beyond the bend, drooping and swung aside.
    const Form bent = Cannon(detail).At({0, 0, -0.2f}).Scaled({1, 1, 0.55f}).Turned(12, 8, 0);
    return Burnt(Turret(detail) + bent.At(cannonPivot + Vec3{0, 0, 0.2f}), 3).At(-turretMiddle);
}

}  // namespace

PlayerTankParts BuildPlayerTankModel(Node& tank) {
    constexpr float alwaysNear = 45;  // metres: the tank keeps its distance from the camera
    PlayerTankParts parts;
    parts.body = tank.AddChild("Body");
    parts.intact = parts.body->AddChild("Intact");
    AddModel(*parts.intact, ModelOf<HullAndTracks>()).farDistance = alwaysNear;
    parts.turret = AddPart(*parts.intact, "Turret", ModelOf<Turret>(), turretPivot);
    parts.cannon = AddPart(*parts.turret, "Cannon", ModelOf<Cannon>(), cannonPivot);
    // A child of the cannon at the barrel's tip, so it follows the cannon however that moves.
    parts.cannonMuzzle = parts.cannon->AddChild("Cannon Muzzle", {0, 0, cannonLength});
    // Left comes first, so index 0 is the left side in both lists. The track ends hang from the
    // body, not the intact node, and so don't vanish when that is hidden.
    for (const float side : {-1.0f, 1.0f}) {
        parts.gunMuzzles.emplace_back(parts.turret->AddChild("Gun Muzzle", gunMuzzle * Vec3{side, 1, 1}));
        parts.trackEnds.emplace_back(parts.body->AddChild("Track End", {side * trackX, 0, -2.1f}));
    }
    // Has to run after the turret and cannon are added, to reach their renderers too. The wreck
    // lies outside this node and keeps its own distances.
    for (const auto& renderer : parts.intact->FindAllInChildren<MeshRenderer>()) renderer->farDistance = alwaysNear;
    parts.explosionPoint = parts.body->AddChild("Explosion Point", {0, 0.9f, 0});

    parts.wreck = AddWreck(*parts.body);
    constexpr float hullMass = 900;
    AddWreckPiece(parts.wreck, "Hull", ModelOf<WreckHull>(), hullMiddle, hullMass);
    // The turret's middle is in turret space, so the pivot is added to bring it into the body's: a
    // height of 1 + 0.22 = 1.22. Its mass is a third of the hull's, 300.
    AddWreckPiece(parts.wreck, "Turret", ModelOf<WreckTurret>(), turretPivot + turretMiddle, hullMass / 3);
    AddWreckPiece(parts.wreck, "Left Track", ModelOf<WreckLeftTrack>(), trackMiddle * Vec3{-1, 1, 1}, hullMass / 6);
    AddWreckPiece(parts.wreck, "Right Track", ModelOf<WreckTrack>(), trackMiddle, hullMass / 6);
    return parts;
}
