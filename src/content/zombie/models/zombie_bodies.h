#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "modes/zombie/enemy/zombie_enemy_profile.h"

class ZombieHero;

/// The player's avatar below `parent`, following `streetAnchor`, which the run moves along the streets.
ZombieHero& AddZombieAvatar(Node& parent, Node& streetAnchor);
/// The one template of every zombie: body, outfits of all kinds, weapons, ragdoll, voice and hit effects.
void BuildZombieEnemy(Node& root);
/// The looks of a kind, by the names of the skinned parts that `BuildZombieEnemy` makes: one part a look, which its
/// outfit names as head, body and legs alike.
std::vector<ZombieEnemyProfile::Outfit> ZombieOutfits(ZombieKind kind);
