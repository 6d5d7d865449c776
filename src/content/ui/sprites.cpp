/*
 * Builds each named sprite once and returns copies from a map that is never emptied.
 */
#include "content/ui/sprites.h"

#include <map>

Sprite sprites::Load(std::string_view name, SpriteBorders borders) {
    static std::map<std::string, Sprite> loaded;
    const std::string asset = "sprites/" + std::string(name) + ".svg";
    // Borders count only on the first load of a name; later ones are ignored.
    return loaded.try_emplace(asset, asset, borders).first->second;
}
