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

MeshRenderer& AddModel(Node& node, const Model& model) {
    constexpr float farModelDistance = 23;  // metres from the camera, before the graphics tier scales it
    MeshRenderer& renderer = AddMesh(node, model.nearMesh);
    renderer.farMesh = model.farMesh;
    renderer.farDistance = farModelDistance;
    return renderer;
}

Node& AddObstacle(Node& node, Vec3 size) {
    return node.Instantiate("Obstacle", [&](Node& obstacle) {
        obstacle.layer = layers::obstacle;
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
