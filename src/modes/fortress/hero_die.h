#pragma once

#include "engine/platform/haptics.h"
#include "modes/shared/character_model.h"
#include "modes/shared/character_variables.h"

class Animator;
class BoolSO;
class Collider;
class RigidBody;

/// The hero's death, which ends the round.
class HeroDie : public Component {
public:
    Handle<CharacterVariables> characterVariables;
    Handle<CharacterModel> model;
    std::vector<Handle<Animator>> animators;
    std::vector<Handle<Collider>> ragdollColliders;
    std::vector<Handle<RigidBody>> ragdollRigidbodies;
    float forcePower = 10;             // the impulse on the body that is struck
    Handle<RigidBody> forceRigidbody;  // optional
    const BoolSO* isVibrate = nullptr;
    HapticPattern dieVibratePattern;
    Event<> onDie;

    /// With no direction he falls forward.
    void Die(Vec3 hitDirection = {});

protected:
    void OnFirstFrame() override;

private:
    void SetRagdoll(bool on) const;
};
