/*
 * Supplies the shapes and node helpers that the tank models share. Slab and Barrel turn generic
 * forms to face +z, and Burnt recolours a finished form. For a wreck, AddWreck comes first, since
 * AddWreckPiece hangs its nodes on the root made there and records their bodies.
 */
#include "content/tank/models/tank_model_kit.h"

#include "content/layers.h"
#include "engine/physics/collider.h"

namespace tank_kit {

Form Slab(const std::vector<Vec2>& outline, float width, float bevel) {
    return forms::Extrusion(outline, width, bevel).Turned(0, -90, 0);
}

Form Barrel(const std::vector<forms::ProfilePoint>& profile, int sides) {
    return forms::Lathe(profile, sides).Turned(90, 0, 0);
}

Form Burnt(const Form& form, int seed) {
    return form
        .Repainted([seed](Vec3 position, Color color) {
            // Slanted stripes by position, wrapped to 0..1 and shifted by the seed. At the origin
            // seed 2 gives 0.74, so charcoal at 0.9; above 0.85 the blend drops to 0.6 and more
            // paint shows.
            const float patch = Repeat(position.x * 1.7f + position.z * 1.3f + position.y * 2.1f + seed * 0.37f, 1);
            return Lerp(color, patch > 0.5f ? charcoal : soot, patch > 0.85f ? 0.6f : 0.9f);
        })
        .Mottled(0.12f, seed);
}

Node& AddPart(Node& parent, const char* name, const Model& model, Vec3 position, Quat rotation) {
    Node& part = parent.AddChild(name, position, rotation);
    AddModel(part, model);
    return part;
}

void AddWreckPiece(TankWreckParts& wreck, const char* name, const Model& model, Vec3 middle, float mass,
                   Quat rotation) {
    Node& piece = AddPart(*wreck.root, name, model, middle, rotation);
    piece.layer = layers::debris;
    const Bounds& bounds = model.farMesh.GetBounds();
    AddBoxCollider(piece, bounds.Size(), bounds.Center());
    wreck.pieces.emplace_back(AddKinematicBody(piece, mass));
}

TankWreckParts AddWreck(Node& parent) {
    TankWreckParts wreck{parent.AddChild("Wreck")};
    wreck.root->SetActive(false);
    return wreck;
}

}  // namespace tank_kit
