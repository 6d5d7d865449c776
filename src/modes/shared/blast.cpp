/*
 * Turns the colliders inside a sphere into distinct characters, then kills and pushes each living
 * one.
 */
#include "modes/shared/blast.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "modes/shared/character_health.h"

void Blast::Strike(const TaskTags& killTaskTypes) const {
    if (radius <= 0) return;
    std::vector<Handle<CharacterHealth>> struck;
    for (const auto& collider : Service<Physics>().OverlapSphere(center, radius, victimLayers)) {
        const auto health = collider ? collider->GetNode().FindInParents<CharacterHealth>() : nullptr;
        // A ragdoll has many colliders, and without this check its character would be handled once
        // for each.
        if (!health || std::ranges::count(struck, health) > 0) continue;
        struck.push_back(health);

        const Node& victim = health->GetNode();
        if (CharacterVariables::SayDead(victim.FindInParents<CharacterVariables>())) continue;
        // The kill comes first because it asks for the ragdoll whose limbs are pushed next. The
        // death force is left out, as the blast supplies its own.
        health->GetDamage(std::numeric_limits<float>::max(), /*applyDeathForce=*/false, killTaskTypes);
        for (const auto& body : victim.FindAllInChildren<RigidBody>()) {
            if (body->GetNode().IsActive()) body->AddExplosionForce(force, center, radius, upwardsModifier);
        }
    }
}
