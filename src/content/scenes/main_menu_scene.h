#pragma once

class Node;

/// The page on which a mode is chosen, and all its windows.
void BuildMainMenuScene(Node& scene);
