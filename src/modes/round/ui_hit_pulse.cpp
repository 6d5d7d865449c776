/*
 * Each hit sets a flash and a glow from the health left, and every frame redraws the edge by the
 * time since that hit.
 */
#include "modes/round/ui_hit_pulse.h"

#include "engine/scene/world.h"

void UIHitPulse::ShowHit(float healthLeft) {
    const float hurt = 1 - Clamp01(healthLeft);
    flash = Lerp(weakestFlash, strongestFlash, hurt);
    glow = strongestGlow * hurt;
    sinceHit = 0;
    Draw();
}

void UIHitPulse::OnWake() {
    Draw();
}

void UIHitPulse::OnFrame() {
    sinceHit += Time().UnscaledDelta();
    Draw();
}

void UIHitPulse::Draw() {
    if (!edge) return;
    // By default, 0.42 seconds after a hit this is (0.42 - 0.12) / 0.6 = 0.5, halfway to the glow.
    const float fading = pulseSeconds > 0 ? Clamp01((sinceHit - holdSeconds) / pulseSeconds) : 1;
    edge->color.a = flash > 0 ? Lerp(flash, glow, SmoothStep(0, 1, fading)) : 0;
    edge->SetEnabled(edge->color.a > 0);
}
