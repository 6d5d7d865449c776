#pragma once

#include "engine/ui/image.h"

/// Reddens the screen's edge at once when the hero is hit: the lower his health, the stronger the flash, and the more
/// of it stays while he is low. It runs on real time, so that a pause or the end of the round does not hold it.
class UIHitPulse final : public Component {
public:
    Handle<Image> edge;           // red toward the screen's rim, clear in the middle
    float holdSeconds = 0.12f;    // at full strength, so that it reads as a blow
    float pulseSeconds = 0.6f;    // then down to the glow that stays
    float weakestFlash = 0.55f;   // alpha, for a hit at full health
    float strongestFlash = 1;     // for a hit that leaves him with almost nothing
    float strongestGlow = 0.45f;  // alpha that stays with almost nothing left; none at full health

    /// `healthLeft` runs from 1, unhurt, to 0.
    void ShowHit(float healthLeft);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void Draw();

    float flash = 0;
    float glow = 0;
    float sinceHit = 0;  // seconds
};
