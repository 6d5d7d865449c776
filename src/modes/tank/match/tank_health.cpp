/*
 * Holds the tank's hit points, set once for the run; Damage lowers them, tells the listeners, then
 * either destroys the tank or plays the hit.
 */
#include "modes/tank/match/tank_health.h"

#include "modes/tank/match/tank_die.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_parts.h"
#include "modes/tank/match/tank_score_system.h"

namespace Tulvarin::TankMode {

void TankHealth::Initialize(TankGameplayManager& manager, float hitPoints) {
    game = manager;
    health = maximum = std::max(1.0f, hitPoints);
}

void TankHealth::Damage(float damage, bool hitFeedback, bool resetStreak) {
    if (!game || !game->IsPlaying() || damage <= 0 || health <= 0) return;
    // With 5 left, a damage of 8 leaves 0, while `Damaged` still carries 8.
    health = std::max(0.0f, health - damage);
    if (resetStreak) game->scoreSystem->ResetStreak();
    Damaged.Raise(damage);
    if (health <= 0) {
        die->Die(/*shakeCamera=*/hitFeedback);
    } else if (hitFeedback && game->feedback) {
        game->feedback->PlayHit();
    }
}

}  // namespace Tulvarin::TankMode
