/*
 * Each frame a rented mine in a running match either blows up under the tank's path, is cleared
 * once it lies far enough behind, or waits; both endings go through Release, and OnEnable arms it
 * again.
 */
#include "modes/tank/world/tank_mine.h"

#include "foundation/prefabs/prefabs_so.h"
#include "foundation/prefabs/self_release.h"
#include "modes/tank/control/tank_lane_layout.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_health.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float steadyAlongRoad = 1e-4f;  // metres a frame, below which the crossing is taken at the move's end

}  // namespace

void TankMine::Initialize(TankGameplayManager& manager) {
    game = manager;
}

void TankMine::OnFrame() {
    if (!IsRented() || !game || !game->IsPlaying()) return;
    // Crossing is tested first, so a move from 95 to 115 m still sets off a mine at 100, though
    // that is by then more than 12 m behind.
    if (TankCrossed()) {
        Explode();
    } else if (game->lanes->Distance(GetNode().Position()) < game->motor->Distance() - clearedBehind) {
        Release();
    }
}

bool TankMine::TankCrossed() const {
    const TankMotor& motor = *game->motor;
    const TankLaneLayout& lanes = *game->lanes;
    const Vec3 mine = GetNode().Position();
    const Vec3 from = motor.PreviousPosition() - mine;
    const Vec3 to = motor.GetNode().Position() - mine;

    const Vec3 forward = lanes.Forward();
    const float a = Dot(to, forward);
    const float b = Dot(from, forward);
    // Share of the move at which the tank is level with the mine: from 3 m short (b = -3) to 1 m
    // past (a = 1) gives 3 / 4. Clamping falls back to the nearer end when the line is not
    // crossed.
    const float t = std::abs(a - b) > steadyAlongRoad ? Clamp01(-b / (a - b)) : 1.0f;
    const Vec3 nearest = from + (to - from) * t;
    return std::abs(Dot(nearest, forward)) < triggerHalfLength &&
           std::abs(Dot(nearest, lanes.Right())) < triggerHalfWidth;
}

void TankMine::Explode() {
    game->health->Damage(damage, /*hitFeedback=*/true, /*resetStreak=*/true);
    prefab->GetPrefab(explosionPrefab).Create(GetNode().Position() + axis::up * explosionHeight);
    Release();
}

void TankMine::Release() {
    // The flag holds until the next OnEnable, so a second call cannot hand the node back twice.
    if (std::exchange(released, true)) return;
    ReleaseOrDestroy(GetNode(), prefab, prefabName);
}

}  // namespace Tulvarin::TankMode
