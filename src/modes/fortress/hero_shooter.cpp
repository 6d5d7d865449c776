/*
 * Turns presses and releases into shots. A press reloads an empty gun and grows the aim line; a
 * release asks the magazine and, if it allows, spends a bullet and calls the virtual TryShoot.
 * isTouchDown spans the time between, and ResetAimLine ends it.
 */
#include "modes/fortress/hero_shooter.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/fortress/bullet.h"

void HeroShooter::Initialize(float sightTime, float reloadTime, float shootTime) {
    lineSizeTS.timing.duration = sightTime;
    lineColorTS.timing.duration = sightTime;
    lineErrorColorTS.timing.duration = sightTime;
    anim->SetFloat(reloadSpeedAnimName, reloadSpeedToAnimationSpeedCurve.Evaluate(reloadTime));
    anim->SetFloat(shootSpeedAnimName, shootSpeedToAnimationSpeedCurve.Evaluate(shootTime));
}

void HeroShooter::OnEnable() {
    magazine->ShootingCompleted.Subscribe(*this, &HeroShooter::OnShootingCompleted);
}

void HeroShooter::OnDisable() {
    if (magazine) magazine->ShootingCompleted.Unsubscribe(*this);
}

void HeroShooter::OnFirstFrame() {
    anim->Play(aimAnimName);
    ResetAimLine();
}

void HeroShooter::OnFrame() {
    if (!isTouchDown) return;
    const bool ready = magazine->IsShootAvailable();
    // The two lines swap while the finger is down, so the aim shows when a shot would be refused.
    lineSR->SetEnabled(ready);
    lineErrorSR->SetEnabled(!ready);
}

void HeroShooter::ClickDownOnShoot(const PointerEvent& event) {
    if (IsDead() || isTouchDown) return;
    ReloadIfEmpty();
    isTouchDown = true;
    clickDownPos = event.position;
    GrowAimLine();
}

void HeroShooter::ClickUpOnShoot(const PointerEvent& event) {
    // A finger that the game let go of, on losing focus, has not asked for a shot.
    if (!IsDead() && isTouchDown && !event.canceled) PullTrigger(event.position);
    ResetAimLine();
}

void HeroShooter::PullTrigger(Vec2 releasePosition) {
    const ShootResponsesType response = magazine->CanShoot();
    if (response != ShootResponsesType::Shoot) return PlayAnimation(response);
    // CanShoot has already run, so a dragged release on an empty gun can still start a reload. The
    // offset is compared squared: a clickMaxOffset of 100 lets the finger move less than 10.
    if (SqrLength(releasePosition - clickDownPos) >= clickMaxOffset) return;
    magazine->Shoot();
    PlayAnimation(response);
    TryShoot();
}

void HeroShooter::OnShootingCompleted() {
    // A press during the recovery after the last bullet is refused its reload; this makes up for
    // it while the finger stays down.
    if (isTouchDown) ReloadIfEmpty();
}

void HeroShooter::ReloadIfEmpty() {
    // CanShoot does more than answer: with the gun empty it may start the reload or open the
    // offer.
    if (magazine->BulletNumber() <= 0) PlayAnimation(magazine->CanShoot());
}

void HeroShooter::PlayAnimation(ShootResponsesType response) const {
    if (response == ShootResponsesType::Shoot) anim->Play(shootAnimName);
    if (response == ShootResponsesType::Reload) anim->Play(reloadAnimName);
}

Bullet& HeroShooter::CreateBullet() const {
    const Vec3 position = spawnPoint->Position();
    const Quat rotation = spawnPoint->Rotation();
    prefab->GetPrefab(muzzlePrefabName).Create(position, rotation);
    return prefab->GetPrefab(bulletPrefabName).Create(position, rotation).Get<Bullet>();
}

void HeroShooter::GrowAimLine() {
    lineTweens = {TweenField(*lineSR, lineSR->size, lineSizeTS), TweenField(*lineSR, lineSR->color, lineColorTS),
                  TweenField(*lineErrorSR, lineErrorSR->size, lineSizeTS),
                  TweenField(*lineErrorSR, lineErrorSR->color, lineErrorColorTS)};
}

void HeroShooter::ResetAimLine() {
    // Running tweens have to stop first, or they would overwrite the starting size and colours set
    // below.
    for (const Tween& tween : lineTweens) tween.Stop();
    lineSR->size = lineErrorSR->size = lineSizeTS.from.value_or(Vec2{});
    lineSR->color = lineColorTS.from.value_or(colors::clear);
    lineErrorSR->color = lineErrorColorTS.from.value_or(colors::clear);
    isTouchDown = false;
}
