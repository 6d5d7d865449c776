#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

/// One segment of a multiplier ring: on at a scale of 1, off at 0.
class UIScoreRingOn final : public Component {
public:
    Handle<UIRect> t;
    TweenSettings<float> ringOnScaleUp{.to = 1};
    TweenSettings<float> ringOnScaleDown{.to = 0};

    void SetOn(bool on, bool animation) const {
        Node& segment = t->GetNode();
        const TweenSettings<float>& change = on ? ringOnScaleUp : ringOnScaleDown;
        if (!animation) {
            segment.SetLocalScale(on ? 1 : 0);
        } else if (segment.LocalScale().x != change.to) {
            TweenUniformScale(segment, change);
        }
    }
};
