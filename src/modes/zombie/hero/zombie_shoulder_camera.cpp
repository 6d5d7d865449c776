/*
 * Keeps the player's yaw and recoil, and from them sets both the aim rotation and the pose of
 * aimPivot. Follow rebuilds that pose on each call, while AlignWeapon nudges it sideways and
 * stores the nudge for the next Follow. Shakes move only the view below the pivot, so they never
 * disturb the aim.
 */
#include "modes/zombie/hero/zombie_shoulder_camera.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/tween/shake.h"
#include "foundation/gyro/gyro_controller.h"
#include "modes/zombie/hero/zombie_hero.h"

namespace {

constexpr float kickRecovery = 17;      // degrees a second
constexpr float snapFrame = 0.5f;       // seconds: a frame this long jumps onto the player
constexpr float recoilShake = 0.3f;     // strength
constexpr float sidewaysShake = 0.65f;  // share of the vertical swing given to the sideways one

/// A heading of any size as a signed turn in (-180, 180].
float SignedHeading(float degrees) {
    // A heading of 350 becomes -10, while 180 stays 180.
    const float wrapped = Repeat(degrees, 360);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

}  // namespace

void ZombieShoulderCamera::Follow(ZombieHero& hero, float heading, bool takeInput, float dt) {
    TurnWithKeys(takeInput, dt);
    const float target =
        takeInput ? keyboardYaw - SignedHeading(gyro && gyro->gyroData ? gyro->gyroData->yawDegrees : 0) : 0;
    yaw += (Clamp(target, -yawLimit, yawLimit) - yaw) * SmoothingShare(smooth, dt);
    kick = MoveTowards(kick, 0.0f, kickRecovery * dt);
    const float aimYaw = yaw + heading;
    // The kick goes into the aim alone; the pivot's pitch below leaves it out.
    aimRotation = Euler(neutralAimPitch - kick, aimYaw, 0);
    deathBlend = MoveTowards(deathBlend, hero.IsDead() ? 1.0f : 0.0f, deathBlendSpeed * dt);

    const Vec3 focus = Focus(hero);
    // The first call and very long frames jump to the focus, since there is no sensible point to
    // ease from.
    followPoint = dt > snapFrame || !hasFollowPoint ? focus : Lerp(followPoint, focus, SmoothingShare(smooth, dt));
    hasFollowPoint = true;

    const float t = Clamp01(deathBlend);
    Vec3 offset = Lerp(shoulder, deathShoulder, t);
    // The sideways correction fades out as the death view takes over.
    offset.x += (1 - deathBlend) * shoulderCorrection;
    if (aimPivot) {
        aimPivot->SetPose(followPoint + Euler(0, aimYaw, 0) * offset,
                          Euler(Lerp(neutralPitch, deathPitch, t), aimYaw, 0));
    }
    if (hero.freeAim) hero.facingYaw = aimYaw;
}

void ZombieShoulderCamera::TurnWithKeys(bool takeInput, float dt) {
    const Input* input = World::Current().FindService<Input>();
    if (!input || !takeInput) {
        keyDirection = 0;  // a key still held when the aim comes back starts slowly again
        return;
    }
    const int right = input->IsHeld(Key::Right) || input->IsHeld(Key::D) ? 1 : 0;
    const int left = input->IsHeld(Key::Left) || input->IsHeld(Key::A) ? 1 : 0;
    // Opposite keys held together cancel out.
    const int direction = right - left;
    // A change of direction starts the ramp afresh.
    const float heldBefore = direction == keyDirection ? keyHeldFor : 0;
    keyHeldFor = heldBefore + dt;
    keyDirection = direction;
    // The difference of two ramped times is this frame's share of the turn. Holding a key for 0.06
    // s from rest turns 70 * 0.015 = 1.05 degrees.
    const float turn = keyboardSpeed * (RampedTime(keyHeldFor) - RampedTime(heldBefore));
    keyboardYaw = Clamp(keyboardYaw + turn * static_cast<float>(direction), -yawLimit, yawLimit);
}

float ZombieShoulderCamera::RampedTime(float held) const {
    // The speed grows evenly over the ramp, so a long frame turns no further than the same time in short ones.
    if (held >= keyboardRamp) return held - keyboardRamp / 2;
    // Both branches give half the ramp where they meet. A ramp of 0 takes the branch above, so
    // nothing is divided by zero here.
    return held * held / (2 * keyboardRamp);
}

Vec3 ZombieShoulderCamera::Focus(const ZombieHero& hero) const {
    const Vec3 track = hero.Track().Position();
    if (hero.IsDead()) {
        const Vec3 body = hero.BodyPosition();
        // The height stays the track's, so the camera does not follow the body's own height.
        return {body.x, track.y, body.z};
    }
    return hero.KnifeActive() ? hero.GetNode().Position() : track;
}

void ZombieShoulderCamera::Recoil(float degrees) {
    // Replaces the kick instead of adding to it, so quick shots do not pile up.
    kick = degrees;
    Shake(recoilShake);
}

void ZombieShoulderCamera::Shake(float strength) {
    if (shakeTween.IsRunning()) {
        // A weaker shake never cuts short a stronger one; an equal one starts over.
        if (strength < shakeStrength) return;
        shakeTween.Stop();
    }
    if (!view) return;
    // A stopped shake can leave the view off centre, and the next one must start from rest.
    view->SetLocalPosition({});
    shakeStrength = strength;
    shakeTween = ShakeLocalPosition(*view, {.strength = Vec3{sidewaysShake, 1, 0} * (shakeDistance * strength),
                                            .duration = shakeDuration,
                                            .frequency = shakeFrequency});
}

void ZombieShoulderCamera::Recenter() {
    if (gyro) gyro->ResetReference();
    // Yaw is zeroed along with its source, so the view snaps instead of easing.
    kick = keyboardYaw = yaw = 0;
}

void ZombieShoulderCamera::AlignWeapon(Vec3 origin, float dt) {
    if (!aimPivot) return;
    const Vec3 right = aimPivot->Right();
    // Closes a share of the sideways gap that does not depend on the frame rate: at 18 per second
    // and 1/60 s, about 26 percent.
    const float step = (1 - std::exp(-shoulderAlignSpeed * dt)) * Dot(right, origin - aimPivot->Position());
    shoulderCorrection += step;
    aimPivot->SetPosition(aimPivot->Position() + right * step);
}
