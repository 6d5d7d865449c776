#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

/// One cartridge of the magazine. When it is fired the head flies off and the case is thrown out.
class UIBullet : public Component {
public:
    Handle<UIRect> t;
    Handle<UIRect> headT;
    Handle<Image> headImage;
    Handle<UIRect> shellT;
    Handle<Image> shellImage;
    TweenSettings<Vec2> shellShootMove;
    TweenSettings<Vec3> shellShootRotate;  // Euler angles
    TweenSettings<float> shellShootAlpha;
    TweenSettings<Vec2> headShootMove;
    TweenSettings<float> headShootAlpha;
    TweenTiming bulletMove;  // each move brings its own duration

    /// Makes it whole again.
    void ResetBullet();
    /// Resets it, and moves it to a slot: at once when `animationTime` is 0 or less.
    void moveToTarget(const UIRect& targetT, float animationTime);
    void Shoot();

protected:
    void OnWake() override;

private:
    Vec2 firstHeadPos;
    Quat firstHeadRot;
    Vec2 firstShellPos;
    Quat firstShellRot;
    Tween bulletMoveTween;
    std::vector<Tween> ejection;
};
