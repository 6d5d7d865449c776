#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

/// Walks the enabled solid colliders that move with the body on `node`: its own and those of its children, but not
/// those below another body. Calls `visit` with each, in order, until it answers false; answers whether it went
/// through them all.
template <class Visitor>
bool VisitBodyColliders(const Node& node, Visitor&& visit) {
    for (const auto& component : node.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->IsActiveAndEnabled() && !collider->isTrigger && !visit(collider)) return false;
    }
    for (const Node* child : node.Children()) {
        if (!child->Find<RigidBody>() && !VisitBodyColliders(*child, visit)) return false;
    }
    return true;
}
