#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

// Small looping scenes for the briefings, each played on a patch of field 340 by 216 units large.
void DrawTurning(Node& field, const Sprite& target);
void DrawFiring(Node& field, const Sprite& target);
void DrawCover(Node& field);
void DrawMissileStrike(Node& field);
void DrawTimeBonus(Node& field);
