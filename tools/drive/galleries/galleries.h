/*
 * Declares the gallery builders and the function that registers them by name. The builders share
 * one signature, taking the root node to fill, which lets them be registered alike.
 */
#pragma once

// Forward declarations are enough because both types appear here only by reference; a file that
// uses their members includes their own headers.
class Node;
class Scenes;

/// Adds the scenes that show off the runtime and the art, for `load` to reach.
void RegisterGalleries(Scenes& scenes);

void BuildInterfaceGallery(Node& scene);
void BuildTextGallery(Node& scene);
void BuildPeopleGallery(Node& scene);
void BuildEffectsGallery(Node& scene);
void BuildWorldGallery(Node& scene);
void BuildPropsGallery(Node& scene);
void BuildAnimationGallery(Node& scene);
void BuildFarRoadGallery(Node& scene);
void BuildDrawingGallery(Node& scene);
void BuildTankHudGallery(Node& scene);
void BuildTankRoadGallery(Node& scene);
void BuildTankBriefingGallery(Node& scene);
void BuildTankResultsGallery(Node& scene);
void BuildTankModelsGallery(Node& scene);
void BuildTankTemplatesGallery(Node& scene);
void BuildZombieScreenGallery(Node& scene);
void BuildZombieSignsGallery(Node& scene);
void BuildZombieCityGallery(Node& scene);
void BuildZombieAirGallery(Node& scene);
void BuildZombieBodiesGallery(Node& scene);
