/*
 * Applies hits to the hero: each one lowers his health and gives feedback, and the one that uses
 * it up calls HeroDie.
 */
#include "modes/fortress/hero_health.h"

#include "engine/particles/particle_system.h"
#include "foundation/audio/vibration.h"
#include "foundation/graphics/camera_manager.h"
#include "modes/fortress/hero_die.h"
#include "modes/fortress/score_system.h"

void HeroHealth::GetDamage(float damage, Vec3 hitDirection) {
    if (CharacterVariables::SayDead(characterVariables)) return;
    health -= damage;

    hitSound.Play(*this);
    if (hitEffect) hitEffect->Play();
    Vibrate(isVibrate, hitVibratePattern);
    if (const auto camera = CameraManager::CurrentCam()) ShakeLocalPosition(camera->GetNode(), hitCameraShakeSettings);
    ScoreSystem::instance->BadShot(false);
    Damaged.Raise();

    // Health may go below 0, as when a hit of 3 meets 1 left, hence the comparison with <=.
    if (health <= 0 && die) die->Die(hitDirection);
}
