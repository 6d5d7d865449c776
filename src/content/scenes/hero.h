#pragma once

#include "content/screens/play_hud.h"

class GraphicManager;
class HeroMagazine;
class HeroShooter;
class PrefabsSO;

/// Where the camera stands behind the hero, and where it looks.
struct HeroView {
    Vec3 offset;
    float lookAhead = 0;    // metres in front of him, on the ground
    float fieldOfView = 0;  // degrees, vertical
    Vec2 aimLineSize;       // metres: width and length, when fully grown
};

struct Hero {
    Node& node;
    HeroMagazine& magazine;
    HeroShooter& shooter;
    GraphicManager& graphics;  // of his camera
};

// Each puts the hero at the origin, with the camera that follows him, and binds the controls to him.
Hero AddSniper(Node& scene, const HeroView& view, const PlayHud& hud);
Hero AddBottleShooter(Node& scene, const HeroView& view, const PlayHud& hud);

namespace bullets {
inline constexpr const char* hero = "Bullet";
inline constexpr const char* enemy = "EnemyBullet";
}  // namespace bullets

void RegisterBulletTemplates(PrefabsSO& prefabs);
