#pragma once

#include "content/kits/forms.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"

// From a form to something that stands in a scene.

Mesh ToMesh(const Form& form);
/// Without its bones; for a caller that has more to add.
MeshData ToMeshData(const Form& form);

enum class Detail { Near, Far };

/// One thing at two levels of detail. The far one also casts the shadow, so keep it within the near one's outline.
struct Model {
    Mesh nearMesh;
    Mesh farMesh;
    Mesh floorMesh;  // what lies flat on the ground, if anything; its shadow would only fray its edge
};

Model ToModel(Form (*make)(Detail));

/// The mesh of what `make` answers with, made on first use and kept.
template <Form (*make)()>
const Mesh& MeshOf() {
    static const Mesh mesh = ToMesh(make());
    return mesh;
}

template <Form (*make)(Detail)>
const Model& ModelOf() {
    static const Model model = ToModel(make);
    return model;
}

MeshRenderer& AddModel(Node& node, const Model& model);
/// A child with a box of that size, standing on the node, that walkers go around and bodies bounce off.
Node& AddObstacle(Node& node, Vec3 size);
PointLight& AddPointLight(Node& node, Color color, float intensity, float range);
