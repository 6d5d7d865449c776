#pragma once

class Node;
class Scenes;

/// Adds the scenes that show off the runtime and the art, for `load` to reach.
void RegisterGalleries(Scenes& scenes);

void BuildInterfaceGallery(Node& scene);
void BuildTextGallery(Node& scene);
/// The keys 1 to 7 turn its pages.
void BuildPeopleGallery(Node& scene);
void BuildEffectsGallery(Node& scene);
void BuildWorldGallery(Node& scene);

// In these three, Space moves the camera on and L changes the light.
void BuildPropsGallery(Node& scene);
/// The props as the fortress camera sees them.
void BuildArenaGallery(Node& scene);
void BuildRangeGallery(Node& scene);
