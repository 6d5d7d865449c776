#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class Camera;
class GyroController;
class ZombieHero;

/// The camera rig behind the player's right shoulder. The phone's heading (A and D or the arrow keys on a desktop)
/// turns it within a limit about the street; it follows the player, kicks on recoil, shakes on hits and swings up
/// and back at the death. Its `AimRotation` is the player's aim.
class ZombieShoulderCamera final : public Component {
public:
    Handle<Node> view;      // the camera; shakes move its local position
    Handle<Node> aimPivot;  // carries the view
    Handle<GyroController> gyro;
    Vec3 shoulder{0.24f, 2.85f, -4.6f};  // metres from the followed point, in the heading's frame
    float yawLimit = 90;                 // degrees either side of the heading
    float neutralPitch = 3.2f;           // degrees
    float shoulderAlignSpeed = 18;       // per second
    Vec3 deathShoulder{0.25f, 3.2f, -5.5f};
    float deathPitch = 29;
    float deathBlendSpeed = 1.8f;   // per second
    float smooth = 14;              // per second
    float keyboardSpeed = 70;       // degrees a second
    float keyboardRamp = 0.12f;     // seconds from rest to the full speed, so that a tap turns by about a degree
    float shakeDistance = 0.09f;    // metres at strength 1
    float shakeDuration = 0.26f;    // seconds
    float shakeFrequency = 16;      // shakes a second
    float neutralAimPitch = -1.2f;  // degrees

    Quat AimRotation() const { return aimRotation; }
    float Yaw() const { return yaw; }
    float Kick() const { return kick; }
    float KeyboardYaw() const { return keyboardYaw; }
    float ShoulderCorrection() const { return shoulderCorrection; }
    bool IsShaking() const { return shakeTween.IsRunning(); }
    float ShakeStrength() const { return shakeStrength; }

    void Follow(ZombieHero& hero, float heading, bool takeInput, float dt);
    void Recoil(float degrees);
    void Shake(float strength);
    void Recenter();
    void AlignWeapon(Vec3 origin, float dt);

private:
    void TurnWithKeys(bool takeInput, float dt);
    /// Seconds at the full speed that turn as far as the keys held this long.
    float RampedTime(float held) const;
    /// What the rig follows: the street track, the lunging avatar during a knife action, the body once dead.
    Vec3 Focus(const ZombieHero& hero) const;

    Quat aimRotation;
    float keyboardYaw = 0, yaw = 0, kick = 0;
    int keyDirection = 0;  // 1 is to the right
    float keyHeldFor = 0;  // seconds the keys have turned one way
    float deathBlend = 0;
    float shoulderCorrection = 0;
    Vec3 followPoint;
    bool hasFollowPoint = false;
    Tween shakeTween;
    float shakeStrength = 0;
};
