#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

// The tank mode's models. Each builder adds children to the node that it is given, which stands on the ground with
// its front toward +z, and answers with the parts that the rules move, show or hide. No builder adds a rule or a
// collider that the rules own; only the wreck's pieces carry bodies, as a person's ragdoll does.

/// Hidden at first, it stands in for the intact model once destroyed: pieces that rest in their modelled places,
/// each a kinematic body with a box collider on the debris layer, about its own middle.
struct TankWreckParts {
    Handle<Node> root;
    std::vector<Handle<RigidBody>> pieces;
};

/// About 2.2 m wide and 4.4 m long.
inline constexpr Vec3 playerTankSize{2.2f, 1.5f, 4.4f};

struct PlayerTankParts {
    Handle<Node> body;    // the hull that leans; holds the intact model and the wreck
    Handle<Node> intact;  // shown while the tank lives
    Handle<Node> turret;  // turns about y to aim; its origin is the origin of the aim
    Handle<Node> cannon;
    Handle<Node> cannonMuzzle;             // +z is the line of fire
    std::vector<Handle<Node>> gunMuzzles;  // the two machine guns beside the cannon, left then right
    std::vector<Handle<Node>> trackEnds;   // at the back of each track, on the ground, for dust
    Handle<Node> explosionPoint;
    TankWreckParts wreck;
};

/// The player's tank: green like the hero, with a sand band and a blanket roll, seen from above and behind.
PlayerTankParts BuildPlayerTankModel(Node& tank);

/// Half as wide as this across the road.
inline constexpr float enemyTankHalfWidth = 1.2f;

struct EnemyTankParts {
    Handle<Node> body;    // the hull, which turns toward where it goes; holds the intact model and the wreck
    Handle<Node> intact;  // the hull's model and the cannon
    Handle<Node> cannon;  // the turret with its gun, turning about y toward its aim
    Handle<Node> muzzle;
    std::vector<Handle<Node>> trackEnds;
    TankWreckParts wreck;
};

/// Dark blue and violet, boxy, with skirts over its wheels.
EnemyTankParts BuildEnemyTankModel(Node& tank);

inline constexpr float enemyFortressHalfWidth = 1.8f;

struct EnemyFortressParts {
    Handle<Node> intact;
    Handle<Node> cannon;  // the gun on the roof, turning about y toward its aim
    Handle<Node> muzzle;
    TankWreckParts wreck;  // a burnt stump that stays, and the pieces that fly from it
};

/// A squat keep of slate by the road, with sandbags at its foot, a pennant and a gun turret on its roof.
EnemyFortressParts BuildEnemyFortressModel(Node& fortress);

/// Half sunk in a mound of earth, yellow and red on top so that it is seen from afar.
void BuildMineModel(Node& mine);

// Glowing, pointing along +z from the node, and far larger than life so that they can be followed.
void BuildTankShellModel(Node& shell);
void BuildTankSmallBulletModel(Node& bullet);
void BuildEnemyShellModel(Node& shell);
