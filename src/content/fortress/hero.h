#pragma once

#include "content/screens/play_hud.h"

class GraphicManager;
class HeroMagazine;
class HeroShooter;

/// Where the camera stands behind the hero, and where it looks.
struct HeroView {
    Vec3 offset;
    float lookAhead = 0;    // metres in front of him, on the ground
    float fieldOfView = 0;  // degrees, vertical
    Vec2 aimLineSize;       // metres: width and length, when fully grown
};

namespace views {
inline constexpr HeroView fortress{
    .offset = {0, 15, -9}, .lookAhead = 12, .fieldOfView = 56, .aimLineSize = {0.84f, 76}};
inline constexpr HeroView bottles{
    .offset = {0, 7.5f, -9}, .lookAhead = 11, .fieldOfView = 54, .aimLineSize = {0.6f, 24}};
}  // namespace views

struct Hero {
    Node& node;
    HeroMagazine& magazine;
    HeroShooter& shooter;
    GraphicManager& graphics;  // of his camera
};

// Each puts the hero at the origin, with the camera that follows him, and binds the controls to him.
Hero AddSniper(Node& scene, const PlayHud& hud);
Hero AddBottleShooter(Node& scene, const PlayHud& hud);
