#include "drive/galleries/galleries.h"

#include "engine/scene/scenes.h"

void RegisterGalleries([[maybe_unused]] Scenes& scenes) {}
