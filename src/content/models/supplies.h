#pragma once

#include "content/kits/models.h"

/// Made things from which the props are put together, each standing on the origin.
namespace pieces {

/// Courses of sandbags, each 0.3 m high, along an arc about the origin between two headings.
Form SandbagArc(float radius, Vec2 fromToYaw, int courses, Color color, Detail detail);
Form Crate(Vec3 size, Detail detail);
Form AmmoBox(Vec3 size);
/// Lying flat.
Form Tyre(float radius, Detail detail);
Form Jar(float height, Color color);
/// Lying along x, with pale cut ends, centred on the origin.
Form Log(float length, float radius, int seed);
/// A plain cloth that flies toward +x from the middle of its hoist.
Form Pennant(Color cloth);
Form FlagPole(float height);
/// Striped cloth that slopes down from the origin toward -z.
Form Awning(Vec2 size, Color stripe);
/// A bordered rug with a diamond in the middle.
Form Rug(Vec2 size, Color field, Color border);
/// The outline of a pointed arch, from its right foot over the top to its left.
std::vector<Vec2> ArchOutline(float width, float height);
/// A one-room house of mud brick with a flat roof, 3.4 m square, with its door toward -z.
Form MudHouse(Color awning, Detail detail);

}  // namespace pieces
