#pragma once

#include "content/kits/models.h"
#include "content/tank/models/tank_models.h"

/// What the tank mode's models are made of.
namespace tank_kit {

inline constexpr Color charcoal = Rgb(0x2a2628);
inline constexpr Color soot = Rgb(0x463c3a);

/// A side view of (z, y) points, given a width along x.
Form Slab(const std::vector<Vec2>& outline, float width, float bevel = 0);
/// A round bar along +z from the origin, with its outline of (radius, distance) points.
Form Barrel(const std::vector<forms::ProfilePoint>& profile, int sides);
/// Blackened by fire, with patches of soot and a little of the old paint showing.
Form Burnt(const Form& form, int seed);

/// A child that shows `model`.
Node& AddPart(Node& parent, const char* name, const Model& model, Vec3 position = {}, Quat rotation = {});
/// A child of the wreck at `middle` that shows `model`, modelled about that point, with a body and a box that fits it.
void AddWreckPiece(TankWreckParts& wreck, const char* name, const Model& model, Vec3 middle, float mass,
                   Quat rotation = {});
/// A hidden child "Wreck" of the node.
TankWreckParts AddWreck(Node& parent);

}  // namespace tank_kit
