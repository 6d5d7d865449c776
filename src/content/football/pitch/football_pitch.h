#pragma once

#include "engine/scene/node.h"

/// The stadium below `scene`: the pitch of 68 × 105 m centred on the origin with its markings and the ground beyond
/// the lines, both goals with their nets, the stands round them, the light, and a ground collider. Returns the pitch
/// model, whose direct children "Post" and "Crossbar" are centred unit boxes with colliders, which the match sizes.
Node& AddFootballPitch(Node& scene);

/// The ball: radius 0.11 m, its pattern showing its spin, with no body of its own.
void BuildFootball(Node& root);

/// The aim's preview, a line on the grass.
Node& AddFootballAimLine(Node& scene);
