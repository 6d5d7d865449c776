#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/effects/fade_out_material.h"
#include "modes/shared/character_health.h"
#include "modes/shared/character_model.h"

/// What an enemy's death does: it counts for the tasks and the score, and the body drops its gun, falls and fades.
class CharacterDie final : public Component, public IMortal {
public:
    Handle<CharacterVariables> enemyVariables;
    Handle<Node> t;  // none: this node
    Handle<CharacterModel> model;

    int score = 10;  // before the multiplier
    TaskTags enemyDieTaskTypes;
    TaskTags enemyFarTaskTypes;    // beyond `farTaskDistance` from the hero
    TaskTags enemyCloseTaskTypes;  // within `closeTaskDistance`
    float farTaskDistance = 40;
    float closeTaskDistance = 20;

    // Switched off by the death.
    Handle<DestinationFollower> seeker;
    Handle<NavAgent> ai;
    Handle<LocalAvoidance> rvo;
    std::vector<Handle<Node>> ColliderGOs;
    std::vector<Handle<Collider>> collidersToDisable;

    // The ragdoll, and the animators that it takes over from.
    std::vector<Handle<Animator>> anims;
    std::vector<Handle<Collider>> Colliders;
    std::vector<Handle<RigidBody>> rbs;
    Handle<RigidBody> forceRB;  // takes the brunt of the push
    float forcePower = 10;
    Handle<FadeOutMaterial> fadeOutMaterial;

    Handle<AudioSource> audioSource;
    AudioClips deadSound;
    float pitchMin = 0.9f;
    float pitchMax = 1.1f;

    Event<> onDie;

    /// Only the first call counts.
    void Die(bool shouldRagdoll, bool applyDeathForce, const TaskTags& damageTaskTypes) override;

protected:
    void OnFirstFrame() override {
        if (!isRagdollActive) SetRagdoll(false);  // a blast may come before the first frame
    }

private:
    Vec3 Position() const { return (t ? *t : GetNode()).Position(); }
    std::optional<float> DistanceToHero() const;
    TaskTags CollectTaskTypes(const TaskTags& damageTaskTypes) const;
    void StopWalking() const;
    void ScoreKill() const;
    void Cry() const;
    void DisableColliders() const;
    void SetRagdoll(bool on);
    void SetDieForce() const;

    bool isRagdollActive = false;
};

/// Where an enemy's health would be shown. One shot kills, so it shows nothing.
class CharacterHealthUI final : public Component {
public:
    Handle<CharacterVariables> enemyVariables;
};
