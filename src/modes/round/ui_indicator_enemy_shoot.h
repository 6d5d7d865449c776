#pragma once

#include "engine/ui/image.h"

class PrefabsSO;
class UIIndicatorEnemyShoot;

/// A shooter's hold on the one warning that it started. The marker is pooled and may be serving another shooter by
/// the next frame; this then reads as over, and leaves that one's warning alone. Safe to use when empty.
class ShotWarning {
public:
    ShotWarning() = default;

    /// On the screen and still filling. A full marker that stays on the screen is no longer showing a wait.
    bool IsShowing() const;
    void Hide() const;

private:
    friend class UIIndicatorEnemyShoot;
    ShotWarning(UIIndicatorEnemyShoot& marker, int use);
    bool HoldsMarker() const;

    Handle<UIIndicatorEnemyShoot> marker;
    int use = 0;
};

/// Follows an enemy who is about to fire, fills up until he does, and then goes back to its pool. Each mode's warning
/// is this marker under a name of its own.
class UIIndicatorEnemyShoot : public Component {
public:
    Handle<Image> fillImage;
    float edgeOffset = 24;             // screen units
    float smoothTime = 0.12f;          // seconds, unscaled; none at 0 or less
    float outsideMultiplySize = 1.1f;  // its scale while the enemy is out of view
    /// Once full it goes back to its pool by itself. Off, a full marker stays on the screen until `Hide`.
    bool hideWhenFull = true;

    /// Starts a warning of `time` scaled seconds. Without a registry and a name the marker is destroyed at its end.
    ShotWarning Initialize(float time, Handle<Node> followed, Vec2 screenOffset, PrefabsSO* registry,
                           std::string templateName);
    void Hide();
    /// The latest fill ran to its end.
    bool IsFinished() const { return isFinished; }

protected:
    void OnWake() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    friend class ShotWarning;

    Routine FillOverTime(float time);
    void SetFill(float value) const;
    void UpdatePosition(bool immediately);
    void UpdateScale();

    PrefabsSO* prefab = nullptr;
    std::string prefabName;
    Handle<Node> target;
    Vec2 offset;
    Handle<UIRect> rectT;
    RoutineHandle fillRoutine;
    Vec2 smoothVelocity;
    Vec3 normalScale{1};
    Vec3 scaleVelocity;
    int uses = 0;
    bool isHidden = false;
    bool isFinished = false;
};
