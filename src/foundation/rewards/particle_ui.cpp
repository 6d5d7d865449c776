/*
 * Moves one icon by a routine that steps its position, scale and alpha each frame, then plays the
 * arrival effects, calls back and releases the icon, in that order. The end point is read once at
 * launch, so a target that moves later is not followed.
 */
#include "foundation/rewards/particle_ui.h"

#include "engine/scene/world.h"
#include "foundation/prefabs/self_release.h"

namespace {

constexpr Vec2 bendRange{50, 150};  // screen units, to the left of the way

}  // namespace

void ParticleUI::MoveToTarget(const UIRect& target, float time, Arrival onArrive, int value, bool useUnscaledTime) {
    currentMoveRoutine.Stop();
    currentMoveRoutine =
        StartRoutine(Fly(target.GetNode().Position(), time, std::move(onArrive), value, useUnscaledTime));
}

void ParticleUI::StartMoving(const Sprite& icon, const UIRect& target, float time, Arrival onEnd,
                             int collectedDiamonds) {
    image->sprite = icon;
    MoveToTarget(target, time, std::move(onEnd), collectedDiamonds, false);
}

void ParticleUI::PlayArrivalSound() {
    Vibrate(isVibrate, reachVibratePattern);
    if (soundType == ParticleUISoundType::CoinParticleAdd) coinAddSound.Play();
    if (soundType == ParticleUISoundType::CoinParticleRemove) coinRemoveSound.Play();
}

void ParticleUI::ReturnToPool() {
    // A reused icon keeps its fields, so the sound is cleared here, or it would play for a later
    // user who chose none.
    soundType = ParticleUISoundType::None;
    ReleaseOrDestroy(GetNode(), prefab, prefabName);
}

Routine ParticleUI::Fly(Vec3 end, float time, Arrival onArrive, int arrivalValue, bool useUnscaledTime) {
    Node& icon = rt->GetNode();
    const Vec3 start = icon.Position();
    const Vec3 way = Normalized(end - start);
    // The curve passes its control point at half the offset: a bend of 100 bulges the path by 50
    // at the middle.
    const Vec3 control = (start + end) / 2.0f + Rng().Range(bendRange) * Vec3{-way.y, way.x, 0};
    const Vec3 startScale = icon.LocalScale();
    const float startAlpha = image->color.a;

    float t = 0;
    while (t <= 1) {
        icon.SetPosition(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
        icon.SetLocalScale(Lerp(startScale, Vec3{1}, scaleCurve.Evaluate(t)));
        image->color.a = Lerp(startAlpha, 1.0f, alphaCurve.Evaluate(t));
        co_await NextFrame();
        t += (useUnscaledTime ? Time().UnscaledDelta() : Time().Delta()) / time;
    }

    // The loop leaves once `t` is past 1, so the last step drawn may fall short of the end; the
    // final state is set outright.
    icon.SetPosition(end);
    icon.SetLocalScale(1);
    image->color = colors::white;
    PlayArrivalSound();
    if (onArrive) RunGuarded([&] { onArrive(arrivalValue); });
    ReturnToPool();
}
