/*
 * Turns bones placed in model space into what skinning needs: rest poses relative to the parent
 * for the nodes, and inverse bind matrices for the mesh. Vertex weights, bind poses and the
 * renderer's bones all go by the skeleton's bone order, so they must keep the same indices.
 */
#include "content/kits/skeleton.h"

#include "content/kits/models.h"

NodePose Skeleton::RestPose(int bone) const {
    const Bone& own = bones[bone];
    if (own.parent == noParent) return {own.position, own.rotation};
    const Quat intoParent = Inverse(bones[own.parent].rotation);
    return {intoParent * (own.position - bones[own.parent].position), intoParent * own.rotation};
}

Mesh Skeleton::Skin(const Form& form) const {
    MeshData data = ToMeshData(form);
    // Weights follow the order in which ToMeshData pushed the positions, one for each vertex.
    for (const Form::Vertex& vertex : form.vertices) {
        data.weights.emplace_back(vertex.bones.bone, vertex.bones.other, vertex.bones.otherShare);
    }
    for (int bone = 0; bone < std::ssize(bones); ++bone) data.bindPoses.push_back(glm::inverse(BindMatrix(bone)));
    return Mesh(std::move(data));
}

SkinnedMeshRenderer& AddSkinnedMesh(Node& model, const Skeleton& skeleton, const Mesh& skin) {
    return model.Add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& renderer) {
        renderer.mesh = skin;
        renderer.bones.reserve(skeleton.bones.size());
        for (const Skeleton::Bone& bone : skeleton.bones) {
            // The number of nodes made so far is this bone's index.
            const NodePose rest = skeleton.RestPose(static_cast<int>(renderer.bones.size()));
            // Looks the parent up among the nodes already made, hence the rule of parents first.
            Node& parent = bone.parent == Skeleton::noParent ? model : *renderer.bones[bone.parent];
            renderer.bones.emplace_back(parent.AddChild(bone.name, rest.position, rest.rotation));
        }
    });
}
