/*
 * Builds the tank from code, with an intact tree and a wreck side by side under one body node.
 * Hull and Turret make the whole machine, and the wreck shapes reuse them, burnt and shifted so
 * that each piece has its middle at the origin. The build function adds the same middles back, so
 * the pieces start where the intact parts were. The skirt on the +x side is cut from the wrecked
 * hull and becomes a piece of its own.
 */
#include "content/models/paints.h"
#include "content/models/supplies.h"
#include "content/tank/models/tank_model_kit.h"

using namespace forms;
using namespace tank_kit;

namespace {

// Cool and dark against the warm road, in the enemy's blue and violet
constexpr Color paint = Rgb(0x3b54a8);
constexpr Color darkPaint = Rgb(0x27346e);
constexpr Color lightPaint = Rgb(0x5a78d0);
constexpr Color violet = Rgb(0x6a48a8);

// The outer face of the skirts. They are 0.1 thick, so their centres lie 0.05 further in.
constexpr float halfWidth = enemyTankHalfWidth - 0.02f;
constexpr float deckHeight = 1.05f;
constexpr Vec3 turretPivot{0, deckHeight, -0.1f};
constexpr float cannonHeight = 0.24f;  // in the turret's space
constexpr float cannonFrom = 0.75f;
constexpr float cannonLength = 2.2f;
constexpr Vec3 hullMiddle{0, 0.55f, 0};
// Measured from turretPivot, whereas the other two middles are measured from the tank's own
// origin.
constexpr Vec3 turretMiddle{0, 0.22f, 0.3f};
constexpr Vec3 skirtMiddle{halfWidth - 0.05f, 0.5f, 0};

Form Skirt() {
    // Points run along the tank and then up, with the front at the positive end. The skirt is
    // built at x = 0, so that Hull can set it on both sides and WreckSkirt can use it alone.
    const std::vector<Vec2> side{{-2.05f, 0.28f}, {2.0f, 0.28f}, {2.15f, 0.55f}, {2.05f, 0.78f}, {-2.1f, 0.78f}};
    return Slab(side, 0.1f).Painted(darkPaint, paint);
}

Form Hull(Detail detail) {
    const float bevel = detail == Detail::Near ? 0.05f : 0;
    const std::vector<Vec2> side{{-2.05f, 0.72f},     {2.0f, 0.72f},        {2.18f, 0.82f},
                                 {1.45f, deckHeight}, {-1.95f, deckHeight}, {-2.08f, 0.9f}};
    // Narrower than the tank by the two skirts, 0.1 on each side.
    Form hull = Slab(side, 2 * halfWidth - 0.2f, bevel).Painted(darkPaint, paint);
    const std::vector<Vec2> track{{-2.1f, 0.34f}, {-1.85f, 0.02f}, {1.85f, 0.02f},
                                  {2.12f, 0.36f}, {2.0f, 0.74f},   {-2.0f, 0.74f}};
    hull += Slab(track, 1.9f).Painted(paints::rubber, paints::iron);
    hull += Skirt().At({halfWidth - 0.05f, 0, 0}).Paired();
    hull += Block({1.2f, 0.06f, 0.8f}).Painted(paints::iron).At({0, deckHeight - 0.03f, -1.4f});
    // What follows is too small to matter from afar: bolts, boxes and lamps.
    if (detail == Detail::Far) return hull;

    const Form bolt = Block({0.04f, 0.1f, 0.1f}).Painted(violet).Row(5, {0, 0, 0.8f});
    hull += bolt.At({halfWidth + 0.01f, 0.62f, 0}).Paired();
    hull +=
        Block({0.5f, 0.3f, 0.36f}, 0.04f).Painted(paints::iron, paints::steel).At({0.55f, deckHeight, -1.6f}).Paired();
    const Form lamp = Cylinder(0.08f, 0.08f, 6).Painted(paints::iron, Rgb(0x8fd8ff)).Turned(80, 0, 0);
    hull += lamp.At({0.75f, 0.88f, 1.95f}).Paired();
    return hull;
}

Form Turret(Detail detail) {
    // A wedge, broad at the back and low at the front
    const std::vector<Vec2> side{{-0.95f, 0}, {0.9f, 0}, {0.8f, 0.32f}, {0.3f, 0.46f}, {-0.85f, 0.48f}, {-1.0f, 0.3f}};
    Form turret = Slab(side, 1.5f, detail == Detail::Near ? 0.05f : 0).Painted(paint, lightPaint.Shaded(1.15f));
    turret += Block({1.56f, 0.1f, 1.9f}).Painted(violet).At({0, 0.06f, -0.05f});
    turret += Cylinder(0.2f, 0.14f, 6).Painted(paint, lightPaint).At({-0.35f, 0.46f, -0.35f});
    // The barrel starts at 0.75, while the sloping front is at about 0.83 at this height, so its
    // root is buried in the turret. The last two points fold back inside to form the bore.
    turret += Barrel({{0.11f, 0, violet},
                      {0.085f, 0.1f, paint},
                      {0.075f, cannonLength - 0.36f, paint},
                      {0.12f, cannonLength - 0.34f, paints::iron},
                      {0.12f, cannonLength, paints::iron},
                      {0.05f, cannonLength, paints::rubber},
                      {0.05f, cannonLength - 0.25f, paints::rubber}},
                     detail == Detail::Near ? 7 : 5)
                  .At({0, cannonHeight, cannonFrom});
    if (detail == Detail::Far) return turret;

    turret += Beam({0.5f, 0.46f, -0.8f}, {0.52f, 1.35f, -0.86f}, 0.03f).Painted(paints::iron);
    turret += pieces::Pennant(violet).Scaled(0.5f).At({0.52f, 1.22f, -0.86f});
    turret += Block({0.3f, 0.2f, 0.3f}, 0.03f).Painted(paints::iron).At({0.45f, 0.46f, 0.1f});
    return turret;
}

Form WreckHull(Detail detail) {
    // The skirt's inner face lies at halfWidth - 0.1, just beyond this limit. The test goes by
    // position alone, so it takes every face centred out there, the bolts on that side included.
    const auto inRightSkirt = [](const Form::Face& face) { return face.center.x > halfWidth - 0.11f; };
    return Burnt(Hull(detail).Without(inRightSkirt), 4).At(-hullMiddle);
}

Form WreckTurret(Detail detail) {
    // Tilted about the pivot before it is centred, so the wrecked turret sits askew from the
    // start.
    return Burnt(Turret(detail).Turned(0, 0, 6), 5).At(-turretMiddle);
}

Form WreckSkirt(Detail) {
    // The skirt is already at x = 0, so the added vector cancels the sideways part of skirtMiddle
    // and only the drop of 0.5 remains. It looks the same at every detail, but keeps the parameter
    // that the other shapes have.
    return Burnt(Skirt().Turned(0, 0, -8), 6).At(-skirtMiddle + Vec3{halfWidth - 0.05f, 0, 0});
}

}  // namespace

EnemyTankParts BuildEnemyTankModel(Node& tank) {
    EnemyTankParts parts;
    parts.body = tank.AddChild("Body");
    parts.intact = parts.body->AddChild("Intact");
    AddModel(*parts.intact, ModelOf<Hull>());
    parts.cannon = AddPart(*parts.intact, "Cannon", ModelOf<Turret>(), turretPivot);
    parts.muzzle = parts.cannon->AddChild("Muzzle", {0, cannonHeight, cannonFrom + cannonLength});
    for (const float side : {-1.0f, 1.0f}) {
        // These hang from the body rather than from the intact node, so they do not depend on it.
        // The one at -x comes first.
        parts.trackEnds.emplace_back(parts.body->AddChild("Track End", {side * 0.85f, 0, -2}));
    }

    parts.wreck = AddWreck(*parts.body);
    constexpr float hullMass = 1000;
    AddWreckPiece(parts.wreck, "Hull", ModelOf<WreckHull>(), hullMiddle, hullMass);
    // The turret's middle lies at 1.05 + 0.22 = 1.27 up and -0.1 + 0.3 = 0.2 forward.
    AddWreckPiece(parts.wreck, "Turret", ModelOf<WreckTurret>(), turretPivot + turretMiddle, hullMass / 3);
    AddWreckPiece(parts.wreck, "Skirt", ModelOf<WreckSkirt>(), skirtMiddle, hullMass / 10);
    return parts;
}
