#pragma once

#include "content/kits/form.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/mesh_renderer.h"

/// The bones of a person or an animal, in the pose in which its skin is modelled.
struct Skeleton {
    static constexpr int noParent = -1;

    /// Placed in the model's space, not in its parent's.
    struct Bone {
        std::string name;
        int parent = noParent;
        Vec3 position;
        Quat rotation;
    };

    std::vector<Bone> bones;  // parents first

    /// From a bone's own space to the model's.
    Mat4 BindMatrix(int bone) const { return ComposeMatrix(bones[bone].position, bones[bone].rotation, Vec3{1}); }
    /// In its parent's space.
    NodePose RestPose(int bone) const;
    /// The mesh of a form that is bound to these bones.
    Mesh Skin(const Form& form) const;
};

/// Adds a node for each bone below `model`, at rest, and a renderer whose `bones` lists them in the skeleton's order.
SkinnedMeshRenderer& AddSkinnedMesh(Node& model, const Skeleton& skeleton, const Mesh& skin);
