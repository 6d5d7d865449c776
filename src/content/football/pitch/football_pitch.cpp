#include "content/football/pitch/football_pitch.h"

// Placeholder bodies, until the stadium is built.
#pragma clang diagnostic ignored "-Wunused-parameter"

Node& AddFootballPitch(Node& scene) {
    return scene.AddChild("Pitch");
}
void BuildFootball(Node& root) {}
Node& AddFootballAimLine(Node& scene) {
    return scene.AddChild("Aim Line");
}
