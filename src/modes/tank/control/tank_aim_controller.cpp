/*
 * Adds the gyroscope's turn and the A and D keys to a yaw on each frame of play, clamps it, and
 * lets a smoothed yaw follow. The smoothed yaw, not the raw one, goes to Apply, which sets the aim
 * direction, turret, camera and arrow together. AimPoint sweeps a sphere along that same
 * direction. Initialize must come first, since Apply and AimPoint reach the lanes and the tank
 * through the manager it stores.
 */
#include "modes/tank/control/tank_aim_controller.h"

#include "engine/input/input.h"
#include "engine/platform/gyroscope.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "modes/shared/tank_enemy.h"
#include "modes/tank/control/tank_lane_layout.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/control/tank_projectile.h"
#include "modes/tank/match/tank_gameplay_manager.h"

namespace Tulvarin::TankMode {

namespace {

constexpr float cameraLookUp = 1.3f;  // metres above the point ahead

}  // namespace

const Node& TankAimController::Tank() const {
    return game->motor->GetNode();
}

void TankAimController::Initialize(TankGameplayManager& manager) {
    game = manager;
    Gyroscope& gyro = Service<Gyroscope>();
    // Only a gyroscope switched on here is noted, so OnDisable leaves one that was already running
    // as it was.
    if (gyro.IsPresent() && !gyro.IsEnabled()) {
        gyro.SetEnabled(true);
        enabledSensor = true;
    }
    // Read before Recenter, which writes this rotation back to the arrow.
    if (resetCameraArrow) arrowRest = resetCameraArrow->GetNode().LocalRotation();
    Recenter();
    Apply(0);
}

void TankAimController::Recenter() {
    // Both are zeroed, so the aim snaps to the road instead of easing back to it.
    yaw = smoothedYaw = 0;
    if (resetCameraArrow) resetCameraArrow->GetNode().SetLocalRotation(arrowRest);
}

void TankAimController::OnFrame() {
    if (!game || game->State() != TankGameState::Playing) return;
    const float dt = Time().Delta();
    const Gyroscope& gyro = Service<Gyroscope>();
    if (gyro.IsPresent() && gyro.IsEnabled()) {
        // Turning the phone right is a negative turn about its z axis.
        const float rate = invertGyro ? gyro.RotationRate().z : -gyro.RotationRate().z;
        // The rate is in radians a second: 1 over a frame of 0.02 s adds about 1.15 degrees.
        yaw += dt * rate * radToDeg;
    }
    const Input& input = Service<Input>();
    if (input.IsHeld(Key::A)) yaw -= keyboardAimSpeed * dt;
    if (input.IsHeld(Key::D)) yaw += keyboardAimSpeed * dt;
    if (input.WasPressed(Key::R)) Recenter();
    // Clamps the stored sum itself, so a turn back from the limit acts at once, with no excess to
    // undo first.
    SetAimYaw(yaw);
    smoothedYaw += DeltaAngle(smoothedYaw, yaw) * SmoothingShare(smoothing, dt);
    Apply(smoothedYaw);
}

void TankAimController::Apply(float angle) {
    // Clockwise on the screen for an aim to the right.
    if (resetCameraArrow) resetCameraArrow->GetNode().SetLocalRotation(arrowRest * AngleAxis(-angle, axis::forward));
    const Quat aim = LookRotation(game->lanes->Forward()) * AngleAxis(angle, axis::up);
    aimDirection = aim * axis::forward;
    if (bigGunRotator) bigGunRotator->SetRotation(aim);
    if (cameraHolder) {
        const Vec3 tank = Tank().Position();
        // The offset turns with the aim, which swings the camera round the tank to stay behind the
        // turret.
        cameraHolder->SetPosition(tank + aim * cameraOffset);
        cameraHolder->LookAt(tank + aimDirection * lookAhead + axis::up * cameraLookUp);
    }
}

Vec3 TankAimController::AimPoint(Vec3 muzzle) {
    const Node& tank = Tank();
    const Vec3 origin =
        bigGunRotator ? bigGunRotator->Position() : Vec3{tank.Position().x, muzzle.y, tank.Position().z};
    // The first hit that qualifies wins, so the result depends on the order of the hits. The
    // tank's own parts and projectiles are passed over.
    for (const RaycastHit& hit : query.SphereCast(origin, aimRadius, aimDirection, aimRange)) {
        const Node& struck = hit.collider->GetNode();
        if (struck.IsWithin(tank)) continue;
        if (const auto enemy = struck.FindInParents<ITankEnemy>()) {
            if (enemy->IsAlive()) return enemy->AimPoint();
        }
        // A body, a wreck or the ground stops the aim where it lies.
        if (!struck.FindInParents<TankProjectile>()) return hit.point;
    }
    return muzzle + aimDirection * aimRange;
}

void TankAimController::OnDisable() {
    Gyroscope& gyro = Service<Gyroscope>();
    if (enabledSensor && gyro.IsEnabled()) gyro.SetEnabled(false);
    enabledSensor = false;
}

}  // namespace Tulvarin::TankMode
