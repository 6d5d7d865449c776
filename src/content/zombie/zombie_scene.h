#pragma once

class Node;

/// The zombie run: a city that builds itself street by street, the avatar and its shoulder camera, the zombies'
/// templates, the screen, the weather.
void BuildZombieScene(Node& scene);
