#pragma once

class Node;

/// The logo and, for a new player, the age gate. It leads on to the menu.
void AddStartPage(Node& scene);
