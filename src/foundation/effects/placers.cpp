/*
 * Moves or turns nodes by formula, each frame, each fixed step or once. What must stay constant,
 * such as the bob's resting pose and the camera to face, is read on the first frame. The
 * components share no state.
 */
#include "foundation/effects/placers.h"

#include "engine/scene/world.h"
#include "foundation/graphics/camera_manager.h"

void Generic_SimpleTranslate::OnFrame() {
    const Vec3 velocity{moveX ? -moveXSpeed : 0, moveY ? moveYSpeed : 0, moveZ ? -moveZSpeed : 0};
    GetNode().SetPosition(GetNode().Position() + GetNode().Rotation() * velocity * Time().Delta());
}

void Generic_WaterBob::OnFirstFrame() {
    restHeight = GetNode().Position().y;
    restRotation = GetNode().Rotation();
    if (!randomOffset) return;
    bobbingSpeed += Rng().Range(randomRange);
    rotationAmount += Rng().Range(randomRange);
}

void Generic_WaterBob::OnFrame() {
    const auto wave = [&](double pace) { return static_cast<float>(std::sin(Time().Now() * bobbingSpeed * pace)); };
    // Built from the resting pose and the clock, so no error piles up, while x and z stay free for
    // other movers.
    GetNode().SetPose(Flattened(GetNode().Position()) + axis::up * (restHeight + bobbingHeight * wave(1)),
                      restRotation * Euler(Vec3{wave(0.5), wave(0.7), wave(0.9)} * rotationAmount));
}

void LookAtCamera::OnFirstFrame() {
    cam = CameraManager::CurrentCam();
    if (!cam) Log::Warning("{} has no camera to look at.", GetNode().Path());
}

void LookAtCamera::OnFixedStep() {
    if (cam) t->LookAt(cam->GetNode().Position());
}

void AspectRatioLerper::OnFirstFrame() {
    // With the default bounds, a 1080 by 1920 screen gives 0.5625, which is 0.375 of the way to
    // the wide pose.
    const float wide = InverseLerp(minAspect, maxAspect, ScreenSize().x / ScreenSize().y);
    const Quat from = Euler(rotationMin);
    const Quat to = Euler(rotationMax);
    // A quaternion and its negative are the same rotation; the nearer one keeps the blend on the
    // short way.
    const Quat nearerTo = glm::dot(from, to) < 0 ? -to : to;
    GetNode().SetLocalTransform(Lerp(positionMin, positionMax, wide), glm::normalize(Lerp(from, nearerTo, wide)),
                                Lerp(scaleMax, scaleMin, wide));
}
