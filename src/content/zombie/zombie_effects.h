#pragma once

#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"

class ParticleSystem;
class PrefabsSO;

/// The pooled templates of a zombie run: "Zombie Pistol Round" and "Zombie Molotov Fire".
void RegisterZombieTemplates(PrefabsSO& prefabs);
/// A pistol's flash, played by whoever fires; on the avatar's pistol and on a shooter zombie's.
Handle<ParticleSystem> AddZombieMuzzleFlash(Node& muzzle);
/// The small flame on the wick of a thrower's bottle.
void AddZombieWickFlame(Node& bottleNeck);
/// The bottle a thrower lets fly, with its `ZombieBottle`.
void BuildZombieBottle(Node& root);
/// The flash of a bottle shot in a thrower's hand.
void BuildZombieBottleBurst(Node& root);
/// Flames that ride on the burning avatar.
void BuildZombieBurnEffect(Node& root);

/// The laser sight's beam and its dot, below `parent`.
struct ZombieSight {
    Handle<LineRenderer> beam;
    Handle<Node> dot;
};
ZombieSight AddZombieSight(Node& parent);
