#pragma once

#include "modes/round/ui_bullet.h"

/// The tank's shell icon: a cartridge of the magazine that, after it is fired, is posed back by the share of the
/// cannon's reload that has passed. It slides in from beyond the nearer edge of the screen to where it enters the
/// magazine, and only then turns and settles into place.
class TankUIBullet final : public UIBullet {
public:
    Handle<UIRect> reloadEntryPoint;    // optional: where it enters the magazine
    Handle<UIRect> reloadReadyPoint;    // optional: its place when it is ready
    float reloadSlideFraction = 0.65f;  // share of the reload spent sliding in

    /// Whole, at its ready place.
    void ShowReady();
    void HideBullet();
    /// Over `animationTime` seconds when that is above 0, else over its settings' own.
    void Shoot(float animationTime);
    /// Takes the poses of the reload, and puts it beyond the edge.
    void BeginReload();
    /// From 0, beyond the edge, to 1, ready.
    void SetReloadProgress(float progress);

private:
    void SetShotDuration(float seconds);
    float OffscreenX(const Node& parent, float entryX) const;

    // In the space of the icon's parent.
    Vec3 readyPosition;
    Quat readyRotation;
    Vec3 reloadEntryPosition;
    Quat reloadEntryRotation;
    Vec3 reloadOffscreenPosition;
};
