#pragma once

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "modes/fortress/hero_magazine.h"
#include "modes/round/ui_scope.h"

class Animator;
class Bullet;
class PrefabsSO;
class SpriteRenderer;

/// The hero's trigger. A press draws the aim line, and a release on the same spot fires. What the shot hits is up to
/// the mode's own kind of hero.
class HeroShooter : public Component, public IScopeHero {
public:
    Handle<CharacterVariables> characterVariables;  // unset: he counts as alive
    Handle<Node> cameraT;
    Handle<HeroMagazine> magazine;
    Handle<Animator> anim;
    PrefabsSO* prefab = nullptr;
    Handle<Node> spawnPoint;  // the muzzle
    std::string bulletPrefabName;
    std::string muzzlePrefabName;
    float hitRadius = 0.1f;  // metres that a shot may be off
    float distance = 100;    // its reach in metres

    std::string aimAnimName;
    std::string shootAnimName;
    std::string reloadAnimName;
    std::string shootSpeedAnimName = "Shoot Speed";
    Curve shootSpeedToAnimationSpeedCurve;  // over the seconds between shots
    std::string reloadSpeedAnimName = "Reload Speed";
    Curve reloadSpeedToAnimationSpeedCurve;  // over the seconds of a reload

    Handle<SpriteRenderer> lineSR;       // shown while a shot is possible
    Handle<SpriteRenderer> lineErrorSR;  // and while none is
    float clickMaxOffset = 8;            // a release fires if the finger's squared travel is less, in screen units
    // How the lines grow while he aims. They rest at the `from` values.
    TweenSettings<Vec2> lineSizeTS;
    TweenSettings<Color> lineColorTS;
    TweenSettings<Color> lineErrorColorTS;

    void Initialize(float sightTime, float reloadTime, float shootTime);
    void ClickDownOnShoot(const PointerEvent& event);
    void ClickUpOnShoot(const PointerEvent& event);

    bool IsAiming() const override { return isTouchDown; }
    Handle<Node> AimCameraT() const override { return cameraT; }
    Handle<Node> AimT() const { return spawnPoint; }
    float AimHitRadius() const { return hitRadius; }
    float AimDistance() const { return distance; }

protected:
    virtual bool IsDead() const { return CharacterVariables::SayDead(characterVariables); }
    /// Chooses what the shot hits, and sends a bullet there.
    virtual void TryShoot() = 0;
    /// Flashes at the muzzle, and makes a bullet there that has yet to be aimed.
    Bullet& CreateBullet() const;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void PullTrigger(Vec2 releasePosition);
    void ReloadIfEmpty();
    void OnShootingCompleted();
    void PlayAnimation(ShootResponsesType response) const;
    void GrowAimLine();
    void ResetAimLine();

    bool isTouchDown = false;
    Vec2 clickDownPos;
    std::array<Tween, 4> lineTweens;
};
