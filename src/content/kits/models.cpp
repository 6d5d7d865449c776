/*
 * Turns forms into meshes and hangs them on nodes. A maker function is run once for each level of
 * detail, the faces that lie flat on the ground are split off, and the resulting model becomes a
 * renderer with a near and a far mesh, plus a second renderer for the floor if there is one.
 */
#include "content/kits/models.h"

#include "content/layers.h"
#include "engine/physics/collider.h"

MeshData ToMeshData(const Form& form) {
    MeshData data;
    for (const Form::Vertex& vertex : form.vertices) {
        data.positions.push_back(vertex.position);
        data.colors.push_back(vertex.color);
    }
    for (const Form::Triangle& corners : form.triangles) {
        data.indices.insert(data.indices.end(), corners.begin(), corners.end());
    }
    return data;
}

Mesh ToMesh(const Form& form) {
    return Mesh(ToMeshData(form));
}

Model ToModel(Form (*make)(Detail)) {
    // Both tests must pass: a centre less than 5 cm up and a normal within about 0.8 degrees of
    // straight up. A low face with a slope stays in the main meshes.
    const auto liesFlat = [](const Form::Face& face) { return face.center.y < 0.05f && face.normal.y > 0.9999f; };
    const Form detailed = make(Detail::Near);
    const Form floor = detailed.Without(std::not_fn(liesFlat));
    // The far form's flat faces are dropped for good, as the floor comes from the near form alone.
    return {ToMesh(detailed.Without(liesFlat)), ToMesh(make(Detail::Far).Without(liesFlat)),
            floor.triangles.empty() ? Mesh{} : ToMesh(floor)};
}

MeshRenderer& AddModel(Node& node, const Model& model) {
    constexpr float farModelDistance = 23;  // metres from the camera, before the graphics tier scales it
    MeshRenderer& renderer = AddMesh(node, model.nearMesh);
    renderer.farMesh = model.farMesh;
    renderer.farDistance = farModelDistance;
    if (model.floorMesh) AddMesh(node, model.floorMesh).shadowCasting = ShadowCasting::Off;
    return renderer;
}

Node& AddObstacle(Node& node, Vec3 size) {
    return node.Instantiate("Obstacle", [&](Node& obstacle) {
        obstacle.layer = layers::obstacle;
        // Raised by half its height, so that the box's underside is at the node's own height.
        AddBoxCollider(obstacle, size, {0, size.y / 2, 0});
    });
}

PointLight& AddPointLight(Node& node, Color color, float intensity, float range) {
    return node.Add<PointLight>([&](PointLight& light) {
        light.color = color;
        light.intensity = intensity;
        light.range = range;
    });
}
