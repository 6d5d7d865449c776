#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

/// One segment of a multiplier ring: on at a scale of 1, off at 0.
class UIScoreRingOn final : public Component {
public:
    Handle<UIRect> t;
    TweenSettings<float> ringOnScaleUp{.to = 1};
    TweenSettings<float> ringOnScaleDown{.to = 0};

    /// Ends a change that is still under way toward the other state, which would otherwise go on to undo this one.
    void SetOn(bool on, bool animation) {
        Node& segment = t->GetNode();
        const TweenSettings<float>& change = on ? ringOnScaleUp : ringOnScaleDown;
        if (!animation) {
            scaling.Stop();
            segment.SetLocalScale(on ? 1 : 0);
        } else if (scaling.IsRunning() ? scalingOn != on : segment.LocalScale().x != change.to) {
            scaling.Stop();
            scaling = TweenUniformScale(segment, change);
            scalingOn = on;
        }
    }

private:
    Tween scaling;
    bool scalingOn = false;  // where `scaling` is headed
};
