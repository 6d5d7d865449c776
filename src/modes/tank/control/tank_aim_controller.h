#pragma once

#include "engine/scene/node.h"
#include "modes/tank/control/tank_physics_query.h"

class Camera;
class UIRect;

namespace Tulvarin::TankMode {

class TankGameplayManager;

/// Aims the turret by turning the phone: the gyroscope's turns add up to a yaw off the road, clamped and smoothed,
/// which turns the turret and the chase camera. A and D turn it on a desktop, and R recentres it.
class TankAimController final : public Component {
public:
    static constexpr float aimRadius = 0.35f;  // metres, of the sphere swept along the aim
    static constexpr float aimRange = 180;     // metres

    Handle<Node> bigGunRotator;  // the turret, and the origin of the aim
    Handle<Node> cameraHolder;
    Handle<Camera> viewCamera;
    Handle<UIRect> resetCameraArrow;  // optional: shows the aim's angle
    Vec3 cameraOffset{0, 26, -18};    // from the tank, in the aim's frame
    float lookAhead = 9;              // metres ahead of the tank at which the camera looks
    float maximumYaw = 65;            // degrees either side of the road
    float smoothing = 10;             // a second
    float keyboardAimSpeed = 50;      // degrees a second
    bool invertGyro = false;

    /// Unit length; down the road until play turns it.
    Vec3 AimDirection() const { return aimDirection; }
    void SetAimDirection(Vec3 direction) { aimDirection = direction; }
    /// The angle aimed at, and the one the turret has reached, in degrees right of the road.
    float Yaw() const { return yaw; }
    float SmoothedYaw() const { return smoothedYaw; }

    void Initialize(TankGameplayManager& manager);
    void Recenter();
    /// Clamped to the turret's reach.
    void SetAimYaw(float value) { yaw = Clamp(value, -maximumYaw, maximumYaw); }
    /// Turns the turret, the arrow and the camera to an angle right of the road.
    void Apply(float angle);
    /// Where the next shell should go: the aim point of the first living enemy that the aim's sweep touches, else
    /// the first solid thing it meets, else a point far ahead of the muzzle.
    Vec3 AimPoint(Vec3 muzzle);

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    const Node& Tank() const;

    Handle<TankGameplayManager> game;
    Vec3 aimDirection = axis::forward;
    Quat arrowRest;
    bool enabledSensor = false;  // this switched the gyroscope on
    float yaw = 0;
    float smoothedYaw = 0;
    TankPhysicsQuery query;
};

}  // namespace Tulvarin::TankMode
