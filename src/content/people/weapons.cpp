/*
 * Models the soldiers' guns and the bazooka's rocket in code from extruded side views, limbs and
 * lathed profiles. Small helpers make the shared parts, a Make function joins them into an
 * `outline` and `details`, and Assembled turns these into a near mesh, a far mesh and a muzzle
 * point. The bazooka does that last step itself, because its bore lies elsewhere. The public
 * functions build their model on the first call and return the same object from then on.
 * Coordinates are measured from the grip, with +z towards the muzzle, and the hand positions in
 * the soldiers' clips depend on them.
 */
#include "content/people/weapons.h"

namespace {

// Shared by Pipe and Assembled, which keeps the muzzle point on the barrel's axis.
constexpr float boreHeight = 0.11f;
// Above and beside the fist, so that the tube lies on the right shoulder and clears the face
constexpr Vec3 bazookaBore{0.11f, 0.17f, 0};
constexpr Color steel = Rgb(0x3a4054);
constexpr Color blackSteel = Rgb(0x20232f);
constexpr Color brightSteel = Rgb(0x8f99b0);
constexpr Color walnut = Rgb(0xa85f2a);

/// A side view of (z, y) points, given a width.
Form Slab(const std::vector<Vec2>& outline, float width, Color color, float bevel = 0) {
    // The turn lays the outline's first coordinate along z and its width along x. The outlines
    // here all run anticlockwise; a new one should do the same, so that its faces point the same
    // way.
    return forms::Extrusion(outline, width, bevel).Turned(0, -90, 0).Painted(color.Shaded(0.8f), color.Shaded(1.1f));
}

Form Bar(Vec2 from, Vec2 to, float width, Color color) {
    // `from` is the lower rear corner and `to` the upper front one. Exchanging just their heights
    // or just their depths would reverse the outline's direction.
    return Slab({from, {to.x, from.y}, to, {from.x, to.y}}, width, color);
}

Form Pipe(float fromZ, float toZ, float radius, Color color, int sides = 4) {
    return forms::Limb({0, boreHeight, fromZ}, {0, boreHeight, toZ}, radius, radius, sides).Painted(color);
}

Form Grip(Color color) {
    // The outline surrounds the origin, where the right hand holds it: onGrip lies just 0.01
    // below.
    return Slab({{-0.055f, -0.085f}, {0.005f, -0.095f}, {0.045f, 0.06f}, {-0.025f, 0.06f}}, 0.045f, color);
}

Form Butt(Color color, float bevel = 0) {
    // The front end at -0.04 reaches into the bodies, which begin at -0.05 or -0.06, so no gap
    // shows between them.
    return Slab({{-0.28f, -0.03f}, {-0.04f, 0.055f}, {-0.04f, 0.125f}, {-0.28f, 0.11f}}, 0.06f, color, bevel);
}

Form Scope() {
    constexpr Color lens = Rgb(0x6fd8ff);
    const Form tube = forms::Lathe({{0.042f, 0, steel},
                                    {0.042f, 0.05f, steel},
                                    {0.028f, 0.08f, blackSteel},
                                    {0.028f, 0.22f, blackSteel},
                                    {0.058f, 0.28f, steel},
                                    {0.058f, 0.38f, brightSteel}},
                                   6);
    const auto glazed = [&](const Form::Face& face, Color color) {
        // The test is for faces across the lathe's own axis, y, which are the two ends. It has to
        // run before the turn, after which those faces look along z.
        return std::abs(face.normal.y) > 0.99f ? lens : color;
    };
    // The mount's top at 0.19 ends inside the tube, whose narrow part has a radius of 0.028 about
    // a height of 0.205.
    return tube.FacesPainted(glazed).Turned(90, 0, 0).At({0, 0.205f, 0.06f}) +
           Bar({0.15f, 0.11f}, {0.27f, 0.19f}, 0.03f, blackSteel);
}

/// From afar only the outline shows.
Weapon Assembled(const Form& outline, const Form& details) {
    // The muzzle's z is the front of the outline's bounds. Whatever forms the end of the barrel
    // therefore belongs in `outline`; in `details` it would neither count here nor show from afar.
    return {{ToMesh(outline + details), ToMesh(outline)}, {0, boreHeight, outline.GetBounds().max.z}};
}

Weapon MakeScopedRifle() {
    const Form forestock = Slab({{-0.05f, 0.04f}, {0.2f, 0.035f}, {0.68f, 0.065f}, {0.68f, 0.125f}, {-0.05f, 0.115f}},
                                0.095f, walnut, 0.012f);
    // The outer end is where onBolt puts the right hand while the hero works the bolt.
    const Form bolt = forms::Limb({0, 0.13f, 0.06f}, {0.085f, 0.13f, 0.05f}, 0.01f, 0.018f, 4).Painted(brightSteel);
    const Form outline = forestock + Butt(walnut, 0.01f) + Pipe(0.2f, 0.98f, 0.023f, steel, 6) +
                         Pipe(0.94f, 1.06f, 0.038f, blackSteel, 6) + Scope();
    const Form details = Grip(walnut.Shaded(0.8f)) + bolt + Bar({-0.03f, 0.1f}, {0.25f, 0.145f}, 0.055f, steel) +
                         Bar({0.11f, -0.04f}, {0.2f, 0.05f}, 0.045f, blackSteel) +
                         Bar({-0.3f, -0.035f}, {-0.275f, 0.115f}, 0.064f, blackSteel);
    return Assembled(outline, details);
}

Weapon MakeCarbine() {
    const Form outline = Bar({-0.05f, 0.055f}, {0.38f, 0.145f}, 0.065f, steel) + Butt(walnut.Shaded(0.8f)) +
                         Pipe(0.38f, 0.56f, 0.022f, blackSteel) +
                         Bar({0.13f, -0.13f}, {0.18f, 0.06f}, 0.04f, blackSteel);
    const Form details = Grip(blackSteel) + Bar({0.33f, 0.145f}, {0.36f, 0.18f}, 0.02f, blackSteel);
    return Assembled(outline, details);
}

Weapon MakeAssaultRifle() {
    const Form magazine =
        Slab({{0.1f, 0.06f}, {0.12f, -0.06f}, {0.17f, -0.15f}, {0.245f, -0.11f}, {0.2f, -0.04f}, {0.19f, 0.06f}},
             0.045f, steel);
    const Form outline = Bar({-0.05f, 0.05f}, {0.48f, 0.15f}, 0.07f, blackSteel) + Butt(steel) +
                         Pipe(0.48f, 0.74f, 0.022f, steel) + magazine;
    // The first bar is 0.085 wide against the body's 0.07 and lower than it, so it stands out at
    // the sides alone.
    const Form details = Grip(steel) + Bar({0.24f, 0.055f}, {0.44f, 0.135f}, 0.085f, brightSteel) +
                         Bar({0.02f, 0.15f}, {0.17f, 0.19f}, 0.035f, steel) +
                         Bar({0.62f, 0.12f}, {0.65f, 0.19f}, 0.02f, blackSteel);
    return Assembled(outline, details);
}

Weapon MakeMachineGun() {
    // The drum's top, at -0.03 + 0.1 = 0.07, reaches into the body, whose underside is at 0.045.
    const Form drum = forms::Limb({0, -0.03f, 0.1f}, {0, -0.03f, 0.2f}, 0.1f, 0.1f).Painted(steel);
    const Form outline = Bar({-0.06f, 0.045f}, {0.36f, 0.18f}, 0.1f, blackSteel) + Butt(blackSteel) +
                         Pipe(0.36f, 0.74f, 0.046f, brightSteel, 6) + drum;
    const Form tip = Pipe(0.74f, 0.86f, 0.03f, blackSteel);
    const Form details =
        Grip(steel) + Bar({0.05f, 0.18f}, {0.26f, 0.215f}, 0.05f, steel) + Pipe(0.52f, 0.57f, 0.054f, blackSteel, 6);
    // The tip goes in with the outline, so it counts towards the muzzle and shows at both
    // distances.
    return Assembled(outline + tip, details);
}

/// A tube over the shoulder, its grip on the origin, with a rocket's nose showing at the front while it is loaded.
Weapon MakeBazooka() {
    constexpr float muzzleZ = 0.48f;
    constexpr Color olive = Rgb(0x5d6a3a);
    // The last two points turn back inside the front rim, which leaves an open bore from 0.48 back
    // to 0.25.
    const Form tube = forms::Lathe({{0.075f, -0.78f, blackSteel},
                                    {0.09f, -0.74f, steel},
                                    {0.07f, -0.66f, olive},
                                    {0.07f, 0.3f, olive},
                                    {0.085f, 0.35f, steel},
                                    {0.085f, muzzleZ, blackSteel},
                                    {0.06f, muzzleZ, blackSteel},
                                    {0.06f, 0.25f, blackSteel}},
                                   6)
                          .Turned(90, 0, 0)
                          .At(bazookaBore);
    const Form outline = tube + Grip(blackSteel) + Bar({0.2f, -0.06f}, {0.25f, 0.12f}, 0.04f, blackSteel);
    const Form details = Bar({-0.1f, 0.17f}, {0.08f, 0.26f}, 0.03f, steel) +
                         Bar({0.02f, 0.07f}, {0.3f, 0.1f}, 0.05f, olive.Shaded(0.8f));
    return {{ToMesh(outline + details), ToMesh(outline)}, bazookaBore + Vec3{0, 0, muzzleZ}};
}

Form Rocket() {
    constexpr Color red = Rgb(0xea3329);
    constexpr Color yellow = Rgb(0xffd23e);
    // Lengths are counted from the muzzle. The tail's -0.2 fits in the bore, which is 0.23 deep
    // and 0.06 in radius, while the head's 0.095 is too wide for it and stays in front.
    return forms::Lathe({{0.055f, -0.2f, steel},
                         {0.06f, 0, yellow},
                         {0.095f, 0.04f, yellow},
                         {0.095f, 0.1f, red},
                         {0.06f, 0.24f, red},
                         {0, 0.3f, red}},
                        6)
        .Turned(90, 0, 0);
}

}  // namespace

namespace weapons {

const Weapon& ScopedRifle() {
    static const Weapon weapon = MakeScopedRifle();
    return weapon;
}

const Weapon& Carbine() {
    static const Weapon weapon = MakeCarbine();
    return weapon;
}

const Weapon& AssaultRifle() {
    static const Weapon weapon = MakeAssaultRifle();
    return weapon;
}

const Weapon& MachineGun() {
    static const Weapon weapon = MakeMachineGun();
    return weapon;
}

const Weapon& Bazooka() {
    static const Weapon weapon = MakeBazooka();
    return weapon;
}

const Mesh& LoadedRocket() {
    // A mesh of its own, so that the tube can be drawn without a rocket.
    static const Mesh mesh = ToMesh(Rocket());
    return mesh;
}

}  // namespace weapons
