/*
 * Carries out the hero's death: marks him dead, swaps animation for a pushed ragdoll and ends the
 * round.
 */
#include "modes/fortress/hero_die.h"

#include "foundation/audio/vibration.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/shared/gun.h"
#include "modes/shared/ragdoll.h"

void HeroDie::OnFirstFrame() {
    if (characterVariables) characterVariables->SetDead(false);
    SetRagdoll(false);
}

void HeroDie::Die(Vec3 hitDirection) {
    if (CharacterVariables::SayDead(characterVariables)) return;
    if (characterVariables) characterVariables->SetDead(true);
    Vibrate(isVibrate, dieVibratePattern);
    model->gun->ThrowUp(GetNode(), false);
    onDie.Raise();

    SetRagdoll(true);
    // The ragdoll is already on when it is pushed. A zero vector cannot be normalized, so his
    // forward direction replaces it.
    const Vec3 direction = SqrLength(hitDirection) > 0 ? Normalized(hitDirection) : GetNode().Forward();
    PushRagdoll(direction * forcePower, ragdollRigidbodies, forceRigidbody);
    if (GameplayManager::Instance) GameplayManager::Instance->EndGame();
}

void HeroDie::SetRagdoll(bool on) const {
    SwitchRagdoll(on, animators, ragdollColliders, ragdollRigidbodies);
}
