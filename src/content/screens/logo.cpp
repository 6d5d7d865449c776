/*
 * Draws the title's scenery and logo for the pages that share them. The logo's parts are children
 * of one node, so its anchor and scale move and size them together.
 */
#include "content/screens/logo.h"

#include "content/texts/start_texts.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"

void AddTitleScenery(Node& page) {
    AddWallpaper(page);
    AddImage(page, "Skyline", BottomBand(0, 760), sprites::Skyline());
}

UIRect& AddLogo(Node& page, Vec2 anchor, float scale) {
    constexpr Vec2 emblemCenter{0, 130};
    Node& logo = AddElement(page, "Logo", At(anchor, {}, {900, 760}));
    // The sizes below are in unscaled units: at the loading overlay's scale of 0.8, the height of
    // 760 becomes 608.
    logo.SetLocalScale(scale);
    AddSunburst(logo, Centered({1100, 1100}, emblemCenter));
    Image& emblem = AddIcon(logo, "Emblem", Centered({500, 500}, emblemCenter), sprites::Emblem());
    AddText(logo, "Name", BottomBand(60, 250), texts::start::gameName, lettering::display.Sized(160).In(palette::gold));
    AddText(logo, "Motto", BottomBand(0, 80), texts::start::motto, lettering::heading.Sized(50));
    return emblem.GetRect();
}
