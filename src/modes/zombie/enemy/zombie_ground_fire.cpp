/*
 * Burns the hero again and again while he stands within the fire radius, then stops the flames and
 * releases the node once they have faded. OnEnable resets the patch for reuse and clears the game
 * handle, so Initialize has to come after it; until then OnFrame does nothing.
 */
#include "modes/zombie/enemy/zombie_ground_fire.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "foundation/prefabs/self_release.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"

namespace {

constexpr float reigniteGap = 0.15f;  // seconds between one burn running out and the next starting

}  // namespace

void ZombieGroundFire::OnEnable() {
    game = {};
    fading = false;
    elapsed = 0;
    nextIgnition = 0;
    for (const auto& flames : particles) {
        if (!flames) continue;
        flames->GetNode().SetActive(true);
        flames->Clear();
        flames->Play();
    }
}

void ZombieGroundFire::Initialize(ZombieGameplayManager& owner, float damage) {
    game = owner;
    power = damage;
    if (owner.settings) lifetime = owner.settings->groundFireSeconds;
}

void ZombieGroundFire::OnFrame() {
    // A pause leaves elapsed untouched, so it does not use up the fire's time.
    if (!game || game->IsPaused()) return;
    elapsed += Time().Delta();
    if (!fading) {
        if (elapsed >= lifetime) {
            fading = true;
            for (const auto& flames : particles) {
                if (flames) flames->Stop();
            }
        } else {
            BurnWhoStandsIn();
        }
    }
    // With a lifetime of 7 and a fade of 1.5, the node goes at 8.5 seconds; particles already in
    // the air have those last 1.5 seconds to die out.
    if (elapsed >= lifetime + fadeSeconds) ReleaseOrDestroy(GetNode(), prefabs, poolKey);
}

void ZombieGroundFire::BurnWhoStandsIn() {
    const float now = static_cast<float>(Time().Now());
    if (!game->InCombat() || now < nextIgnition || !game->hero) return;
    static const ZombieStageSettings defaults;
    const ZombieStageSettings& settings = game->settings ? *game->settings : defaults;
    if (Distance(game->hero->Track().Position(), GetNode().Position()) > settings.fireRadius) return;
    game->Burn(power);
    nextIgnition = now + settings.burnSeconds + reigniteGap;
}
