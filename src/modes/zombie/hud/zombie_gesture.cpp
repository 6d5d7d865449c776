#include "modes/zombie/hud/zombie_gesture.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

float ZombieGesture::Threshold() const {
    return 0;
}
bool ZombieGesture::HoldingAim() const {
    return false;
}
void ZombieGesture::Cancel() {}
void ZombieGesture::OnPointerDown(const PointerEvent& event) {}
void ZombieGesture::OnPointerDrag(const PointerEvent& event) {}
void ZombieGesture::OnPointerUp(const PointerEvent& event) {}
