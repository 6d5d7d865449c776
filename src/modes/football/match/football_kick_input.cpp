#include "modes/football/match/football_kick_input.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void FootballKickInput::OnPointerDown(const PointerEvent& event) {}
void FootballKickInput::OnPointerDrag(const PointerEvent& event) {}
void FootballKickInput::OnPointerUp(const PointerEvent& event) {}
void FootballKickInput::OnDisable() {}
