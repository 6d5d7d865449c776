#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace Tulvarin::TankMode {

/// A hand on the briefing that shows how to change lane: it presses down, swipes sideways, lifts, glides back and
/// rests, to the right and then to the left, for as long as its canvas is shown. It keeps unscaled time, so it moves
/// while the game stands still, and starts over each time the canvas is shown again.
class TankTutorialSwipe final : public Component {
public:
    Handle<UIRect> hand;
    Vec2 center{40, -100};  // anchored position where each swipe starts
    float travel = 45;      // canvas units
    // Seconds of each phase, each with a floor below which it is not shortened.
    float swipeDuration = 0.65f;
    float pressDuration = 0.22f;
    float liftDuration = 0.14f;
    float returnDuration = 0.3f;
    float endPause = 0.2f;
    Vec3 contactRotation{0, 0, -37};  // Euler angles in degrees, while it touches the screen
    Vec3 liftedRotation{15, -8, -5};
    Vec2 liftedOffset{12, -12};
    float liftedScale = 1.05f;

    /// Clamped to 0..1, then eased in and out.
    static float Smooth(float value);
    /// Seconds into the animation.
    float Elapsed() const { return elapsed; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    struct Pose {
        Vec2 position;
        float lift = 0;  // 0 touching, 1 lifted
    };

    float HalfCycle() const;
    Pose PoseAt(float time) const;
    void ApplyPosition();

    Handle<Canvas> canvas;
    float elapsed = 0;
};

}  // namespace Tulvarin::TankMode
