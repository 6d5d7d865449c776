#pragma once

class Node;

/// The first scene: the bootstrap, and the services that last for the whole run.
void BuildStartScene(Node& scene);
