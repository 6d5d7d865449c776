#include "modes/zombie/hud/zombie_tutorial.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void ZombieTutorial::Continue() {}
void ZombieTutorial::Show(bool on) {}
