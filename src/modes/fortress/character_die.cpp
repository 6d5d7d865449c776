/*
 * Runs an enemy's death once, from the first fatal hit to the fading body. `Die` gathers the task
 * tags while the enemy still counts as alive, then marks him dead in the shared variables,
 * reports, scores and raises `onDie`. Only after that is the body handed over to the ragdoll,
 * pushed and faded.
 */
#include "modes/fortress/character_die.h"

#include "engine/scene/world.h"
#include "modes/fortress/character_shoot.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/score_system.h"
#include "modes/shared/ragdoll.h"

void CharacterDie::Die(bool shouldRagdoll, bool applyDeathForce, const TaskTags& damageTaskTypes) {
    if (enemyVariables->IsDead()) return;
    // Collected before `SetDead`, because the shooting routine hides its warning once he is dead,
    // and the shooting tags are added only while that warning shows.
    const TaskTags taskTypes = CollectTaskTypes(damageTaskTypes);
    // Set before anything is reported or raised, so a listener that calls `Die` again is turned
    // back by the check above.
    enemyVariables->SetDead(true);
    if (GameplayManager::Instance) GameplayManager::Instance->ReportDailyTask(taskTypes, 1);

    StopWalking();
    model->gun->ThrowUp(GetNode(), /*tumble=*/false);
    ScoreKill();
    onDie.Raise();
    Cry();

    DisableColliders();
    if (shouldRagdoll) SetRagdoll(true);
    if (applyDeathForce) SetDieForce();
    if (fadeOutMaterial) fadeOutMaterial->SetFadeMaterials(/*disableOnComplete=*/true);
}

// Empty without a manager or a hero; callers then leave out the distance tags and the distance
// score.
std::optional<float> CharacterDie::DistanceToHero() const {
    const Handle<Node> hero = GameplayManager::Instance ? GameplayManager::Instance->HeroT() : nullptr;
    return hero ? std::optional(Distance(hero->Position(), Position())) : std::nullopt;
}

TaskTags CharacterDie::CollectTaskTypes(const TaskTags& damageTaskTypes) const {
    // A copy, so the configured list does not grow.
    TaskTags taskTypes = enemyDieTaskTypes;
    const auto add = [&](const TaskTags& more) { taskTypes.insert(taskTypes.end(), more.begin(), more.end()); };
    add(damageTaskTypes);
    if (const auto distance = DistanceToHero()) {
        // Both bounds are exclusive: with 40 and 20, a kill at 45 is far, one at 15 is close, and
        // one at 30 or exactly 40 is neither.
        if (*distance > farTaskDistance) add(enemyFarTaskTypes);
        if (*distance < closeTaskDistance) add(enemyCloseTaskTypes);
    }
    if (const auto shoot = GetNode().Find<CharacterShoot>()) shoot->AddDeathTaskTypes(taskTypes);
    return taskTypes;
}

void CharacterDie::StopWalking() const {
    seeker->SetEnabled(false);
    ai->SetEnabled(false);
    rvo->SetEnabled(false);
}

void CharacterDie::ScoreKill() const {
    ScoreSystem::instance->AddScore(score);
    if (const auto distance = DistanceToHero()) ScoreSystem::instance->AddKillDistance(*distance);
}

void CharacterDie::Cry() const {
    if (!audioSource || deadSound.empty()) return;
    audioSource->pitch = Rng().Range(pitchMin, pitchMax);
    audioSource->PlayOneShot(Rng().Pick(deadSound));
}

void CharacterDie::DisableColliders() const {
    for (const auto& object : ColliderGOs) {
        if (object) object->SetActive(false);
    }
    for (const auto& collider : collidersToDisable) {
        if (collider) collider->SetEnabled(false);
    }
}

void CharacterDie::SetRagdoll(bool on) {
    // Remembered so that `OnFirstFrame` does not switch off a ragdoll that an early death has
    // already started.
    isRagdollActive = on;
    SwitchRagdoll(on, anims, Colliders, rbs);
}

// The hero stands at the world's origin, so this is away from him.
void CharacterDie::SetDieForce() const {
    // At the default power, a body at (0, 0, 20) is pushed with (0, 0, 10); its distance does not
    // matter.
    PushRagdoll(Normalized(Position()) * forcePower, rbs, forceRB);
}
