#pragma once

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Maps progress in [0, 1] to a blend that is exactly 0 and 1 at the ends and may overshoot between them.
float Eased(Ease ease, float t);
