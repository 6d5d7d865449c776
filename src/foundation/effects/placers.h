#pragma once

#include "engine/render/camera.h"

// Small components that place or face a node, with no rule of the game behind them.

/// Drifts along its own -x, +y and -z, in metres a second.
class Generic_SimpleTranslate : public Component {
public:
    bool moveX = false;
    bool moveY = false;
    bool moveZ = false;
    float moveXSpeed = 2;
    float moveYSpeed = 2;
    float moveZSpeed = 2;

protected:
    void OnFrame() override;
};

/// Rises, sinks and rocks like something afloat.
class Generic_WaterBob : public Component {
public:
    float bobbingHeight = 0.08f;
    float bobbingSpeed = 1.5f;    // radians a second
    float rotationAmount = 0.8f;  // degrees
    bool randomOffset = true;     // adds a draw from `randomRange` to the speed, and another to the rotation
    Vec2 randomRange{0.1f, 1};

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float restHeight = 0;
    Quat restRotation;
};

/// Holds a node's world rotation, whatever its parents do.
class SetRotation : public Component {
public:
    Handle<Node> t;
    Quat rotation;

protected:
    void OnFrame() override { t->SetRotation(rotation); }
};

/// Turns a node's +z to the gameplay camera. The scene needs a `CameraManager`.
class LookAtCamera : public Component {
public:
    Handle<Node> t;

protected:
    void OnFirstFrame() override;
    void OnFixedStep() override;

private:
    Handle<Camera> cam;
};

/// Places its node, once, between a pose for narrow screens and one for wide ones.
class AspectRatioLerper : public Component {
public:
    float minAspect = 0.45f;
    Vec3 positionMin;
    Vec3 rotationMin;
    Vec3 scaleMin{1};  // the scales run the other way: this one is for wide screens
    float maxAspect = 0.75f;
    Vec3 positionMax;
    Vec3 rotationMax;
    Vec3 scaleMax{1};

protected:
    void OnFirstFrame() override;
};
