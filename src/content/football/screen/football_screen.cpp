#include "content/football/screen/football_screen.h"

// Placeholder body, until the screen is built.
#pragma clang diagnostic ignored "-Wunused-parameter"

void AddFootballScreen(Node& scene, FootballGameplayManager& match, GraphicManager& graphics) {}
