#pragma once

#include <string>

#include "engine/scene/node.h"

class Animator;
class Collider;
class RigidBody;

/// Starts its node's animation at a random point, so that copies do not move in step.
class Rnd_Animation : public Component {
public:
    std::string titleAnim;

protected:
    void OnFirstFrame() override;
};

/// A body that is animated until it is knocked over.
class EnableRagdoll : public Component {
public:
    Handle<Animator> myAnim;
    Handle<Collider> myCollider;
    std::vector<Handle<Collider>> myPartsCollider;
    std::vector<Handle<RigidBody>> myPartsRB;
    float forcePower = 1;  // newtons on a limb for each metre of distance

    /// Throws the limbs away from `pos`, the harder the further off it is.
    void ActiveRagdoll(Vec3 pos);

protected:
    void OnFirstFrame() override;
};
