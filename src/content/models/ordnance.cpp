/*
 * Models the explosive barrel, the missile and the two kinds of bullet, and hangs them on nodes.
 * The shape functions return plain forms and are passed as template arguments to ModelOf or
 * MeshOf; the Build functions at the end add the result to a node together with its material. The
 * barrel alone has a near and a far shape.
 */
#include "content/models/ordnance.h"

#include "content/kits/models.h"
#include "content/models/paints.h"

using namespace forms;

namespace {

constexpr float missileLength = 3;
constexpr Color red = paints::dangerRed;
constexpr Color yellow = paints::dangerYellow;

Form Flame() {
    return Extrusion({{0, -0.19f},
                      {0.13f, -0.13f},
                      {0.16f, 0},
                      {0.1f, 0.12f},
                      {0.07f, 0.05f},
                      {-0.02f, 0.22f},
                      {-0.07f, 0.07f},
                      {-0.15f, -0.01f},
                      {-0.13f, -0.13f}},
                     0.06f);
}

Form Barrel(Detail detail) {
    constexpr float rim = barrelRadius;
    constexpr float wall = barrelRadius - 0.05f;
    constexpr float top = barrelHeight;
    const Color dark = red.Shaded(0.7f);
    if (detail == Detail::Far) {
        // The far barrel drops the rims, the emblems and the cap but keeps the ten sides and the
        // yellow band. It ends at 1.42 m, close to the sunken lid of the near one at 1.43 m, so
        // the switch shows little.
        return Lathe({{wall, 0, dark},
                      {wall, 0.5f, red},
                      {wall, 0.5f, yellow},
                      {wall, 1, yellow},
                      {wall, 1, red},
                      {wall, top - 0.08f, red}},
                     10)
            .WithoutUnderside();
    }
    const Form drum = Lathe({{rim, 0, dark},
                             {wall, 0.1f, dark},
                             {wall, 0.42f, red},
                             {rim, 0.5f, red},
                             {wall, 0.52f, yellow},
                             {wall, 1, yellow},
                             {rim, 1.02f, red},
                             {wall, 1.1f, red},
                             {wall, top - 0.1f, red},
                             {rim, top - 0.06f, red},
                             {rim - 0.04f, top, red.Shaded(1.2f)},
                             {wall - 0.06f, top - 0.07f, dark},
                             {0, top - 0.07f, red}},
                            10);
    // The height of 0.75 m is the middle of the yellow band, which reaches from about 0.5 to 1 m.
    // Around(2) repeats the flame on the opposite side.
    return drum.WithoutUnderside() + Flame().Painted(paints::gloom).At({0, 0.75f, wall}).Around(2) +
           Cylinder(0.1f, 0.07f, 6).Painted(yellow).At({0.22f, top - 0.07f, 0.1f});
}

Form Missile() {
    const Color shell = paints::plaster;
    const Form body = Lathe({{0.2f, 0, paints::iron},
                             {0.16f, 0.2f, paints::iron},
                             {0.24f, 0.2f, shell},
                             {0.33f, 0.9f, shell},
                             {0.33f, 1.75f, shell},
                             {0.33f, 1.75f, yellow},
                             {0.33f, 2.05f, yellow},
                             {0.33f, 2.05f, red},
                             {0.23f, 2.6f, red},
                             {0, missileLength, red}},
                            10);
    // The inner edge lies inside the body, so no gap shows: at a height of 1.1 m it is 0.28 m from
    // the axis, where the shell's radius is 0.33 m.
    const Form fin = Extrusion({{0.2f, 0.25f}, {0.75f, -0.1f}, {0.75f, 0.45f}, {0.28f, 1.1f}}, 0.08f).Painted(red);
    // The missile is modelled upright with its tail at 0. The shift must come before the turn: it
    // brings the nose to the origin, and the turn then swings the body to lie along z with its
    // tail at -3.
    return (body + fin.Around(4)).At({0, -missileLength, 0}).Turned(90, 0, 0);
}

Form Slug(Color tail, Color nose) {
    // The origin lies just behind the nose: 0.08 m of the slug is ahead of it and 1.1 m trails.
    return Lathe({{0, -1.1f, tail}, {0.09f, -0.25f, Lerp(tail, nose, 0.6f)}, {0.07f, -0.08f, nose}, {0, 0.08f, nose}},
                 5)
        .Turned(90, 0, 0);
}

Form HeroSlug() {
    return Slug(Rgb(0xffb020), colors::white);
}

Form EnemySlug() {
    // The scale applies after the turn, so z is the length: 1.18 m becomes about 1.3 m, while the
    // thickness grows by 1.7.
    return Slug(Rgb(0xe01840), Rgb(0xff8a70)).Scaled({1.7f, 1.7f, 1.1f});
}

}  // namespace

void BuildBarrelModel(Node& model) {
    // Made on the first call and shared by all barrels from then on, so a change to this material
    // shows on every one of them.
    static const auto enamel = std::make_shared<Material>(Material{.emission = Rgb(0x260a00), .smoothness = 0.4f});
    AddModel(model, ModelOf<Barrel>()).sharedMaterials = {enamel};
}

void BuildMissileModel(Node& model) {
    AddMesh(model, MeshOf<Missile>(), {.emission = Rgb(0x201810), .smoothness = 0.5f});
    // Uses the same length as the mesh, so the child stays at the tail if the missile is made
    // longer or shorter.
    model.AddChild("Exhaust", {0, 0, -missileLength}, Euler(0, 180, 0));
}

void BuildHeroBulletModel(Node& model) {
    AddMesh(model, MeshOf<HeroSlug>(), {.shading = Shading::Unlit});
}

void BuildEnemyBulletModel(Node& model) {
    AddMesh(model, MeshOf<EnemySlug>(), {.shading = Shading::Unlit});
}
