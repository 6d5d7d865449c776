#pragma once

class Node;

/// The football match: the stadium, the ball, the camera, the match with its footballers, and its screen.
void BuildFootballScene(Node& scene);
