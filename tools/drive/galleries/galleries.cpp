/*
 * Ties each gallery's scene name to the function that builds it. The builders are passed as
 * functions and not called here, so registering builds no scene.
 */
#include "drive/galleries/galleries.h"

#include "engine/scene/scenes.h"

// A new gallery needs its builder declared in the header and a line here. The name is the text the
// scene is registered under, so renaming one means changing whatever asks for it by that text.
// Keep the names distinct, so that each still points to one builder.
void RegisterGalleries(Scenes& scenes) {
    scenes.Register("Gallery Interface", BuildInterfaceGallery);
    scenes.Register("Gallery Text", BuildTextGallery);
    scenes.Register("Gallery People", BuildPeopleGallery);
    scenes.Register("Gallery Effects", BuildEffectsGallery);
    scenes.Register("Gallery World", BuildWorldGallery);
    scenes.Register("Gallery Props", BuildPropsGallery);
    scenes.Register("Gallery Animation", BuildAnimationGallery);
    scenes.Register("Gallery Far Road", BuildFarRoadGallery);
    scenes.Register("Gallery Drawing", BuildDrawingGallery);
    scenes.Register("Gallery Tank HUD", BuildTankHudGallery);
    scenes.Register("Gallery Tank Road", BuildTankRoadGallery);
    scenes.Register("Gallery Tank Briefing", BuildTankBriefingGallery);
    scenes.Register("Gallery Tank Results", BuildTankResultsGallery);
    scenes.Register("Gallery Tank Models", BuildTankModelsGallery);
    scenes.Register("Gallery Tank Templates", BuildTankTemplatesGallery);
    scenes.Register("Gallery Zombie Screen", BuildZombieScreenGallery);
    scenes.Register("Gallery Zombie Signs", BuildZombieSignsGallery);
    scenes.Register("Gallery Zombie City", BuildZombieCityGallery);
    scenes.Register("Gallery Zombie Air", BuildZombieAirGallery);
    scenes.Register("Gallery Zombie Bodies", BuildZombieBodiesGallery);
}
