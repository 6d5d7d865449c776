#pragma once

#include <span>

#include "engine/scene/node.h"

/// The places about a fortress that its rules need, as children of its node.
struct FortressPoints {
    std::vector<Handle<Node>> cover;      // on the ground behind the wall, facing over it
    std::vector<Handle<Node>> hit;        // on the wall's front, one for each cover point
    std::vector<Handle<Node>> explosive;  // on the ground beside the wall
};

/// A wall along x, about 5 m wide and 1.1 m high, with its obstacle collider. The hero is toward -z.
/// With its points and the earth around it, it reaches at most 4.5 m from its node.
struct FortressKind {
    const char* name;
    FortressPoints (*build)(Node&);
};

std::span<const FortressKind> FortressKinds();

/// The enemy's last stop: a flagged redoubt like the others, with three cover points and no explosive ones.
FortressPoints BuildEndFortressModel(Node& fortress);
