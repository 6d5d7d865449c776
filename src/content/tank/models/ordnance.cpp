/*
 * Shapes the tank mode's mine and projectiles and hangs them on nodes that the caller supplies.
 * Each shape is a function returning a Form, passed as a template argument to ModelOf or MeshOf.
 * The mine comes in near and far detail, while the projectiles share Slug, have one mesh apiece
 * and are drawn unlit, so scene light doesn't dim them.
 */
#include "content/models/nature.h"
#include "content/models/paints.h"
#include "content/tank/models/tank_model_kit.h"

using namespace forms;
using namespace pieces;

namespace {

constexpr Color red = paints::dangerRed;
constexpr Color yellow = paints::dangerYellow;

Form Mine(Detail detail) {
    const int sides = detail == Detail::Near ? 10 : 7;
    // Points are radius, height and colour, from the rim inward. Two points in one place with
    // different colours, as at radius 0.3 and height 0.25, make a sharp colour edge instead of a
    // blend.
    const Form mine = Lathe({{0.78f, 0, paints::darkEarth},
                             {0.6f, 0.1f, paints::earth},
                             {0.5f, 0.12f, paints::iron},
                             {0.5f, 0.2f, paints::iron},
                             {0.44f, 0.24f, yellow},
                             {0.3f, 0.25f, yellow},
                             {0.3f, 0.25f, paints::iron},
                             {0.17f, 0.26f, paints::iron},
                             {0.14f, 0.26f, red},
                             {0.12f, 0.33f, red},
                             {0, 0.34f, red.Shaded(1.2f)}},
                            sides)
                          .WithoutUnderside();
    if (detail == Detail::Far) return mine;
    const Form lug = Block({0.1f, 0.06f, 0.08f}).Painted(paints::iron).At({0, 0.2f, 0.5f});
    return mine + lug.Around(4) + Stone({0.3f, 0.16f, 0.25f}, 3).At({0.7f, 0, 0.3f}) +
           Stone({0.22f, 0.12f, 0.2f}, 4).At({-0.6f, 0, -0.45f});
}

/// A glowing slug, its nose on the origin, along +z.
Form Slug(float length, float radius, Color tail, Color nose) {
    // Lathe spins the profile about y, so the quarter turn lays it along +z. The tip ends 0.07 of
    // the length past the origin: 0.105 m for Shell's 1.5 m.
    return Lathe({{0, -length, tail},
                  {radius, -length * 0.25f, Lerp(tail, nose, 0.6f)},
                  {radius * 0.8f, -length * 0.07f, nose},
                  {0, 0.07f * length, nose}},
                 6)
        .Turned(90, 0, 0);
}

Form Shell() {
    return Slug(1.5f, 0.17f, Rgb(0xff8a1a), colors::white);
}

Form SmallBullet() {
    return Slug(0.9f, 0.07f, Rgb(0xffc030), Rgb(0xfff6c0));
}

Form EnemyShell() {
    return Slug(1.3f, 0.19f, Rgb(0xc01a50), Rgb(0xff9a80));
}

}  // namespace

void BuildMineModel(Node& mine) {
    AddModel(mine, ModelOf<Mine>());
}

void BuildTankShellModel(Node& shell) {
    AddMesh(shell, MeshOf<Shell>(), {.shading = Shading::Unlit});
}

void BuildTankSmallBulletModel(Node& bullet) {
    AddMesh(bullet, MeshOf<SmallBullet>(), {.shading = Shading::Unlit});
}

void BuildEnemyShellModel(Node& shell) {
    AddMesh(shell, MeshOf<EnemyShell>(), {.shading = Shading::Unlit});
}
