#pragma once

class Node;

/// The main mode: the sniper in his nest, and the enemy coming at him from fortress to fortress.
void BuildFortressScene(Node& scene);
