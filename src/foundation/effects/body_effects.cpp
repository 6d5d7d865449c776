/*
 * Starts an animation at a random point, and switches a body from animation to physics. Limbs stay
 * kinematic, with their colliders off, until ActiveRagdoll hands them over.
 */
#include "foundation/effects/body_effects.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace {

constexpr Vec2 limbForceSpread{0.7f, 2.5f};

}  // namespace

void Rnd_Animation::OnFirstFrame() {
    Animator& animator = GetNode().Get<Animator>();
    const float offsetAnim = Rng().Value();
    animator.Play(titleAnim, offsetAnim * animator.Duration(titleAnim));
}

void EnableRagdoll::ActiveRagdoll(Vec3 pos) {
    myAnim->SetEnabled(false);
    myCollider->SetEnabled(false);
    for (const Handle<Collider>& limb : myPartsCollider) limb->SetEnabled(true);
    // Not normalised, so distance adds strength: at 2 metres and a forcePower of 1, each limb gets
    // a force between 1.4 and 5.
    const Vec3 force = GetNode().Position() - pos;
    for (const Handle<RigidBody>& limb : myPartsRB) {
        // Must come before the force, which a kinematic body would ignore.
        limb->SetKinematic(false);
        limb->SetVelocity({});
        limb->AddForce(force * forcePower * Rng().Range(limbForceSpread));
    }
}

void EnableRagdoll::OnFirstFrame() {
    for (const Handle<RigidBody>& limb : myPartsRB) limb->SetKinematic(true);
    for (const Handle<Collider>& limb : myPartsCollider) limb->SetEnabled(false);
}
