/*
 * Models the hero's camp as two meshes on one node: the upright things, and the flat ground with
 * its rug. The small props are modelled by functions of their own and placed by hand on top of the
 * larger ones, so their offsets depend on the sizes of what they stand on.
 */
#include "content/fortress/models/hero_nest.h"

#include "content/models/nature.h"
#include "content/models/paints.h"
#include "content/models/supplies.h"

using namespace forms;
using namespace pieces;

namespace {

constexpr float ringRadius = 2.55f;

Form Lantern() {
    // Equal points with two colours at height 0.07 make a sharp edge between base and glass.
    return Lathe({{0.13f, 0, paints::iron},
                  {0.1f, 0.07f, paints::iron},
                  {0.1f, 0.07f, paints::dangerYellow},
                  {0.13f, 0.2f, colors::white},
                  {0.08f, 0.32f, paints::dangerYellow},
                  {0.11f, 0.32f, paints::iron},
                  {0, 0.43f, paints::steel}},
                 6);
}

Form Teapot() {
    const Form pot = Lathe({{0.1f, 0}, {0.16f, 0.11f}, {0.1f, 0.22f}, {0, 0.27f}}, 6) +
                     Limb({0.12f, 0.09f, 0}, {0.27f, 0.22f, 0}, 0.04f, 0.025f, 4);
    const Form glass = Cylinder(0.05f, 0.13f, 5).Painted(paints::rust).At({-0.08f, 0.02f, 0.24f});
    return Cylinder(0.36f, 0.03f, 9).Painted(paints::brass) + pot.Painted(paints::tile).At({0, 0.03f, -0.05f}) + glass;
}

Form Nest() {
    Form camp = SandbagArc(ringRadius, {16, 104}, 2, paints::burlap, Detail::Near).Around(3);
    camp += AmmoBox({0.85f, 0.42f, 0.5f}).At({-1.65f, 0, 0.55f}, 105) +
            Crate({1, 0.9f, 1}, Detail::Near).Scaled(0.62f).At({1.5f, 0, -1}, 35);
    camp += Jar(0.6f, paints::brick).At({-1.45f, 0, -1.1f});
    // Grounding comes before the teapot is added, which would otherwise be darkened down by the
    // rug. The lantern's 0.43 rests it on the ammo box, 0.42 high.
    return camp.Grounded(0.3f) + Lantern().At({-1.65f, 0.43f, 0.55f}) + Teapot().At({1.55f, 0.02f, 0.75f}, 140);
}

Form Floor() {
    return Footing({3.3f, 3.3f}, 21) + Rug({2, 2.8f}, Rgb(0x93424a), Rgb(0x37566b)).At({0, 0.012f, 0.1f}, 8);
}

}  // namespace

void BuildHeroNest(Node& nest) {
    AddMesh(nest, MeshOf<Nest>());
    // Kept as a separate mesh so that the flat ground can go without casting shadows.
    AddMesh(nest, MeshOf<Floor>()).shadowCasting = ShadowCasting::Off;
}
