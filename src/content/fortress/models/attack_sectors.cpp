/*
 * Draws an attack sector as one flat, unlit mesh just above the ground. The parts are laid out
 * about +z, with yaw 0 in the middle of the sector, and are joined into a single form before the
 * mesh is made.
 */
#include "content/fortress/models/attack_sectors.h"

#include "content/kits/models.h"
#include "content/models/ground_layers.h"

using namespace forms;

namespace {

constexpr Color chalk = Rgb(0xfffaf0, 0.75f);
constexpr Color glow = Rgb(0xff6a3d, 0.42f);
constexpr float arcRadius = 4.3f;
constexpr float borderLength = 62;

/// A band about the origin, whose colour runs from its inner edge to its outer.
Form Arc(float degrees, Vec2 radii, Color inner, Color outer) {
    // One step for every 5 degrees or less: 60 degrees take 12 steps, whose yaws run from -30 to
    // 30.
    const int steps = CeilToInt(degrees / 5);
    const auto point = [&](int column, int row) {
        return DirectionOfYaw(degrees * (static_cast<float>(column) / steps - 0.5f)) * radii[row];
    };
    return Sheet(steps, 1, point).Repainted([&](Vec3 place, Color) {
        return Lerp(inner, outer, InverseLerp(radii.x, radii.y, Length(place)));
    });
}

Form Chevrons(int degrees) {
    constexpr int spacing = 20;
    const Form chevron = Patch({{0, 0.3f}, {0.3f, 0}, {0.3f, -0.17f}, {0, 0.13f}, {-0.3f, -0.17f}, {-0.3f, 0}});
    Form all;
    // Starts half a spacing inside the left edge, which keeps the row symmetrical: 60 degrees give
    // -20, 0 and 20, and 120 give six from -50 to 50.
    for (int yaw = (spacing - degrees) / 2; yaw < degrees / 2; yaw += spacing) {
        all += chevron.At(DirectionOfYaw(yaw) * (arcRadius + 0.55f), yaw);
    }
    return all.Painted(chalk);
}

/// The sector's right-hand edge, laid along +z: a dashed line that glows toward the inside.
Form Border() {
    Form border = Sheet(1, 1, [](int column, int row) {
                      return Vec3{(column - 1) * (row == 0 ? 0.6f : 3.5f), 0, row == 0 ? arcRadius : borderLength};
                  }).Repainted([](Vec3 place, Color) { return place.x < 0 ? glow.WithAlpha(0) : glow; });
    // Each dash starts 11% farther out than the last and is 7% of its distance long, so dashes and
    // gaps both grow with distance: 4.3 to 4.6 m, then from 4.77 m.
    for (float z = arcRadius; z < borderLength; z *= 1.11f) {
        const float halfWidth = 0.05f + z * 0.003f;
        border +=
            Patch({{-halfWidth, z}, {halfWidth, z}, {halfWidth, z * 1.07f}, {-halfWidth, z * 1.07f}}).Painted(chalk);
    }
    return border;
}

}  // namespace

Node& AddAttackSector(Node& parent, int degrees) {
    Form marks = Arc(degrees, {arcRadius, arcRadius + 1.5f}, glow, glow.WithAlpha(0));
    // A full circle has no edges. Otherwise the right-hand border is turned by half the angle and
    // mirrored for the left.
    if (degrees < 360) marks += Border().At({}, degrees / 2.0f).Paired();
    marks += Arc(degrees, {arcRadius - 0.07f, arcRadius + 0.07f}, chalk, chalk) + Chevrons(degrees);

    Node& sector = parent.AddChild("Attack Sector " + std::to_string(degrees), {0, ground_layers::marking, 0});
    AddMesh(sector, ToMesh(marks), {.shading = Shading::Unlit});
    return sector;
}
